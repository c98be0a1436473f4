// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/sound/AudioOutput.h"
#include "game/sound/WavClip.h"

#include <optional>

namespace zenvara {

// Plays the sound entries carried inside the program by number. Entry N is
// the resource ":/sounds/N"; only entries the WAV reader accepts are played.
class SoundPlayer {
public:
    explicit SoundPlayer(AudioOutput& output);

    // Cuts the sound in progress and starts entry `number`. An entry that is
    // not playable audio (112, an unknown number, a damaged file) leaves
    // silence: there is no fallback sound.
    void play(int number);

    // The request by name with an empty or folder name: stops the sound.
    void stop();

private:
    static std::optional<WavClip> clip(int number);

    AudioOutput& output_;
};

} // namespace zenvara
