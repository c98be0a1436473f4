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

// The control's place and size in logical pixels, each value rounded on its own.
QRect pixelRect(const ControlView& view);

QColor windowsColour(quint32 bgr);

// The board's font (bold) at a Windows point size.
QFont boardFont(double points);

// Gives a control widget the model's place, size, visibility and enabled state.
void placeControl(QWidget& widget, const ControlView& view);
// The same at `pixels` in place of the model's place and size.
void placeControl(QWidget& widget, const ControlView& view, const QRect& pixels);

} // namespace zenvara
