#include "game/sound/SoundPlayer.h"

#include "game/sound/WavReader.h"

#include <QFile>

namespace zenvara {

SoundPlayer::SoundPlayer(AudioOutput& output) : output_(output) {}

void SoundPlayer::play(int number) {
    if (const auto& c = clip(number))
        output_.start(*c);
    else
        output_.stop();
}

void SoundPlayer::stop() {
    output_.stop();
}

const std::optional<WavClip>& SoundPlayer::clip(int number) {
    const auto cached = clips_.find(number);
    if (cached != clips_.end())
        return cached->second;
    QFile entry(QStringLiteral(":/sounds/%1").arg(number));
    std::optional<WavClip> parsed;
    if (entry.open(QIODevice::ReadOnly))
        parsed = readWav(entry.readAll());
    return clips_.emplace(number, std::move(parsed)).first->second;
}

} // namespace zenvara
