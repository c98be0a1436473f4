// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/sound/SoundPlayer.h"

#include "game/sound/WavReader.h"

#include <QResource>

namespace zenvara {

SoundPlayer::SoundPlayer(AudioOutput& output) : output_(output) {}

void SoundPlayer::play(int number) {
    if (const auto c = clip(number))
        output_.start(*c);
    else
        output_.stop();
}

void SoundPlayer::stop() {
    output_.stop();
}

// The entries are built in uncompressed, so their samples are played from
// where they lie in the program: nothing is copied or kept.
std::optional<WavClip> SoundPlayer::clip(int number) {
    const QResource entry(QStringLiteral(":/sounds/%1").arg(number));
    if (!entry.isValid() || entry.compressionAlgorithm() != QResource::NoCompression)
        return std::nullopt;
    return readWavInPlace(QByteArrayView(entry.data(), entry.size()));
}

} // namespace zenvara
