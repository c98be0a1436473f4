// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Synth.h"

#include <string>
#include <vector>

namespace zenvara::soundgen {

// How the RIFF file around the samples is laid out.
struct WavLayout {
    int fmtSize = 16;       // 16, or 18 with a zero extension size
    bool factChunk = false; // a "fact" chunk holding the frame count, before the data
    std::string title;      // when set, a LIST/INFO chunk naming the clip follows the data
};

// A RIFF/WAVE file of PCM samples: 8-bit samples are unsigned (silence is 128),
// 16-bit samples signed little-endian.
std::vector<unsigned char> encodeWav(const Track& track, int bitsPerSample, const WavLayout& layout);

} // namespace zenvara::soundgen
