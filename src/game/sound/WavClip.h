// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace zenvara {

// A playable sound: interleaved PCM samples and their format. 8-bit samples
// are unsigned (silence is 128), 16-bit samples signed little-endian.
struct WavClip {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QByteArray pcm;

    bool operator==(const WavClip&) const = default;
};

} // namespace zenvara
