// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <array>

namespace zenvara {

// The pixel work of the reflection below the board: plain integer arithmetic
// on 32-bit images whose rows run bottom-up (row 0 is the bottom line), four
// bytes a pixel in the order blue, green, red, fourth byte.

// 35 x sin(2 pi i / 64) for i = 0 to 256, rounded to the nearest integer with
// halves to even: four whole sine periods over entries 0 to 255.
using WaveTable = std::array<qint32, 257>;
const WaveTable& waveTable();

// Rounds to the nearest integer; a value exactly halfway goes to the even one.
double roundHalfToEven(double value);

// The ripple's phase, 0 to 62, for a clock in ms since system start. The
// clock counts as an unsigned 32-bit number, so it wraps every 2^32 ms.
int reflectionPhase(qint64 clockMs);

// A captured image read bottom-up: `bottomRow` is the first byte of row 0 and
// row j starts `j * stride` bytes further (a top-down image gives its last
// line and a negative stride). The fourth byte of a pixel is not read.
struct CaptureView {
    int width = 0;
    int height = 0;
    const uchar* bottomRow = nullptr;
    qsizetype stride = 0;
};

// The drawing buffer, laid out like a capture; its pixels get premultiplied
// alpha in the fourth byte.
struct BufferView {
    int width = 0;
    int height = 0;
    uchar* bottomRow = nullptr;
    qsizetype stride = 0;
};

// Draws the rippling, fading mirror image of the capture's lower lines into
// every pixel of the buffer. The top line of the buffer mirrors the capture's
// third line from the bottom; each line's alpha falls from near 255 at the
// top to 0 at the bottom, and each line is shifted sideways by the wave table
// at the clock's phase, more the further it is from the board. Sources left
// of the capture, past its last column or above its top are transparent.
void Render_Reflection(const CaptureView& capture, qint64 clockMs, const BufferView& buffer);

// A screen rectangle, its right and bottom edges just outside it.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const ScreenRect&) const = default;
};

// Where the reflection of a window with this rectangle stands: right under
// it, 20 pixels wider on each side, half the window's height up to a window
// 256 pixels high and 128 pixels high below any higher window.
ScreenRect reflectionRect(const ScreenRect& window);

} // namespace zenvara
