// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/effects/ReflectionPixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zenvara {

namespace {

// How far the reflection reaches out on each side of the window.
constexpr int Margin = 20;

// Writes `count` pixels: the colour bytes of each source pixel times
// `alpha` / 255, cut toward zero, and `alpha` as the fourth byte.
void premultiply(const uchar* in, uchar* out, int count, int alpha) {
    int done = 0;
#if defined(__SSE2__)
    // Four pixels at a time, in 16-bit lanes. For x = colour x alpha (at most
    // 255 x 255), x / 255 is exactly (x + 1 + (x >> 8)) >> 8, which stays
    // below 2^16. The fourth byte is computed alike and then replaced.
    const __m128i zero = _mm_setzero_si128();
    const __m128i factor = _mm_set1_epi16(short(alpha));
    const __m128i one = _mm_set1_epi16(1);
    const __m128i colours = _mm_set1_epi32(0x00FFFFFF);
    const __m128i alphas = _mm_set1_epi32(int(quint32(alpha) << 24));
    const auto divide = [one](__m128i x) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
    };
    for (; done + 4 <= count; done += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done * 4));
        const __m128i low = divide(_mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), factor));
        const __m128i high = divide(_mm_mullo_epi16(_mm_unpackhi_epi8(pixels, zero), factor));
        const __m128i result = _mm_or_si128(_mm_and_si128(_mm_packus_epi16(low, high), colours), alphas);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + done * 4), result);
    }
#endif
    for (; done < count; ++done) {
        const uchar* pixel = in + done * 4;
        uchar* to = out + done * 4;
        to[0] = uchar(pixel[0] * alpha / 255);
        to[1] = uchar(pixel[1] * alpha / 255);
        to[2] = uchar(pixel[2] * alpha / 255);
        to[3] = uchar(alpha);
    }
}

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
        if (first < end)
            premultiply(capture.bottomRow + j * capture.stride + (first - Margin + shift) * 4, out + first * 4,
                        end - first, alpha);
        std::memset(out + end * 4, 0, size_t(w - end) * 4);
    }
}

ScreenRect reflectionRect(const ScreenRect& window) {
    const int h = window.bottom - window.top;
    const int height = h <= 256 ? h / 2 : 128;
    return {window.left - Margin, window.bottom, window.right + Margin, window.bottom + height};
}

} // namespace zenvara
