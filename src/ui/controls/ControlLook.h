// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

class QWidget;

namespace zenvara {

struct ControlView;

// The model speaks the units of the board's design: twips for places and
// sizes, 0x00BBGGRR values for colours, Windows point sizes for fonts. These
// turn them into what Qt draws with.

constexpr int TwipsPerPixel = 15;

// The control's place and size in logical pixels at a window's zoom factor,
// each value rounded on its own.
QRect pixelRect(const ControlView& view, double zoom = 1.0);

// A 0x00BBGGRR value, or a system colour such as the window frame's (0x80000006).
QColor windowsColour(quint32 bgr);

// The faces a control's text is drawn in: the board's own, or the compact
// Arabic interface face for lines stacked closer than the board face's
// letters reach (see compactFontFamily).
enum class Face { Board, Compact };

// The board's font (bold) at a Windows point size, in `face`.
QFont boardFont(double points, Face face = Face::Board);

// Gives a control widget the model's place and size (at the zoom factor),
// visibility and enabled state.
void placeControl(QWidget& widget, const ControlView& view, double zoom = 1.0);
// The same at `pixels` in place of the model's place and size.
void placeControl(QWidget& widget, const ControlView& view, const QRect& pixels);

} // namespace zenvara
