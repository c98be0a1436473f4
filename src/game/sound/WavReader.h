// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/sound/WavClip.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>

namespace zenvara {

// One chunk of a RIFF file: its four-letter id and where its payload lies.
struct RiffChunk {
    QByteArray id;
    qsizetype offset = 0; // of the payload, from the start of the file
    qsizetype size = 0;
};

// The chunks of a RIFF/WAVE file in file order, stepping over the pad byte
// after an odd-sized chunk. Empty when the file is not RIFF/WAVE or a chunk
// claims more bytes than the file holds.
std::optional<QList<RiffChunk>> readWaveChunks(QByteArrayView file);

// The clip in a WAV file, if it is one that can be played: PCM (format tag 1),
// 8 or 16 bits, mono or stereo. Anything else, damaged files included, gives
// nothing. A trailing partial frame is dropped.
std::optional<WavClip> readWav(QByteArrayView file);

// The same, with the clip's samples left in `file` instead of copied: for
// files that stay in memory for the whole run, such as those built into the
// program.
std::optional<WavClip> readWavInPlace(QByteArrayView file);

} // namespace zenvara
