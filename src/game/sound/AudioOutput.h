// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/sound/WavClip.h"

namespace zenvara {

// Where sound clips are heard. One clip at a time: starting a clip cuts the one
// in progress. Both calls return at once; playback runs on by itself.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void start(const WavClip& clip) = 0;
    virtual void stop() = 0;
};

} // namespace zenvara
