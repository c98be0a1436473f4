// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/effects/ReflectionPixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace zenvara {

namespace {

// How far the reflection reaches out on each side of the window.
constexpr int Margin = 20;

} // namespace

double roundHalfToEven(double value) {
    if (std::abs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

const WaveTable& waveTable() {
    static const WaveTable table = [] {
        WaveTable t{};
        for (int i = 0; i < int(t.size()); ++i)
            t[i] = qint32(roundHalfToEven(35.0 * std::sin(2.0 * std::numbers::pi * i / 64.0)));
        return t;
    }();
    return table;
}

int reflectionPhase(qint64 clockMs) {
    const auto t = quint32(clockMs);
    return int(t % 1000 / 16);
}

void Render_Reflection(const CaptureView& capture, qint64 clockMs, const BufferView& buffer) {
    const WaveTable& wave = waveTable();
    const int phase = reflectionPhase(clockMs);
    const int w = buffer.width;
    const int h = buffer.height;
    for (int i = h - 1; i >= 0; --i) {
        uchar* out = buffer.bottomRow + i * buffer.stride;
        const int j = 2 + (h - 1 - i);
        const int alpha = i * 255 / h;
        const int shift = wave[(phase + i) % 256] * (255 - alpha) / 255;
        // Buffer pixel x shows capture pixel x - Margin + shift, where there is one.
        const bool rowInCapture = capture.bottomRow && j < capture.height;
        const int first = rowInCapture ? std::clamp(Margin - shift, 0, w) : w;
        const int end = rowInCapture ? std::clamp(capture.width + Margin - shift, first, w) : w;
        std::memset(out, 0, size_t(first) * 4);
        if (first < end) {
            const uchar* in = capture.bottomRow + j * capture.stride + (first - Margin + shift) * 4;
            for (uchar* pixel = out + first * 4; pixel < out + end * 4; pixel += 4, in += 4) {
                pixel[0] = uchar(in[0] * alpha / 255);
                pixel[1] = uchar(in[1] * alpha / 255);
                pixel[2] = uchar(in[2] * alpha / 255);
                pixel[3] = uchar(alpha);
            }
        }
        std::memset(out + end * 4, 0, size_t(w - end) * 4);
    }
}

ScreenRect reflectionRect(const ScreenRect& window) {
    const int h = window.bottom - window.top;
    const int height = h <= 256 ? h / 2 : 128;
    return {window.left - Margin, window.bottom, window.right + Margin, window.bottom + height};
}

} // namespace zenvara
