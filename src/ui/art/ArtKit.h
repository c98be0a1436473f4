// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The shared drawing kit of the artwork: the palette, the recurring shapes,
// soft glows, glass panels and right-to-left text in the board's font.
// Every function paints in logical pixels; the target's device pixel ratio
// takes care of the resolution.

#include <QColor>
#include <QFont>
#include <QGradient>
#include <QPainterPath>
#include <QRectF>
#include <functional>

class QPainter;

namespace zenvara::art {

namespace colour {
inline constexpr QColor night{4, 8, 38};
inline constexpr QColor navy{12, 26, 92};
inline constexpr QColor violet{70, 26, 128};
inline constexpr QColor sky{110, 170, 255};
inline constexpr QColor gold{245, 197, 66};
inline constexpr QColor paleGold{255, 240, 170};
inline constexpr QColor deepGold{150, 96, 14};
inline constexpr QColor silver{222, 230, 244};
inline constexpr QColor steel{120, 136, 170};
inline constexpr QColor orange{255, 138, 28};
inline constexpr QColor green{38, 190, 76};
inline constexpr QColor red{220, 36, 44};
} // namespace colour

// The colours of a glass panel: its body from top to bottom and its rim.
struct PanelLook {
    QColor top;
    QColor middle;
    QColor bottom;
    QColor rim;
    QColor glow;
};

// The board's font in bold, which stays legible on the glowing panels.
QFont boardFont(int pixelSize);
// The calligraphic face in bold, for large lettering.
QFont letteringFont(int pixelSize);

// An elongated hexagon filling `box`, its left and right ends pointed over `tip` pixels.
QPainterPath hexagonPath(const QRectF& box, qreal tip);
QPainterPath starPath(const QPointF& centre, qreal outerRadius, qreal innerRadius, int points);
// A tick and a cross to stroke, each within a circle of `radius` around `centre`.
QPainterPath tickPath(const QPointF& centre, qreal radius);
QPainterPath crossPath(const QPointF& centre, qreal radius);

// `colour` with its alpha scaled by `opacity`.
QColor faded(const QColor& colour, qreal opacity);

// Paints what `shape` draws, blurred by about `radius` pixels, within `area`.
void paintGlow(QPainter& p, const QRectF& area, qreal radius, const std::function<void(QPainter&)>& shape);

// A glass panel: gradient body, glossy upper half and a glowing rim.
void paintGlassPanel(QPainter& p, const QPainterPath& outline, const PanelLook& look);

// Text in the board's font, laid out right to left, placed in `box` by
// `align`: left, right or centred across; its ink centred vertically, or
// with Qt::AlignBaseline its digits, so that neighbouring texts line up.
void drawText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QBrush& brush,
              Qt::Alignment align = Qt::AlignCenter);
// The same text as an outline centred in `box`, for lettering with strokes and glows.
QPainterPath textPath(const QRectF& box, const QString& text, const QFont& font);
// Large lettering: a soft glow, a dark outline and a gradient fill.
void drawLettering(QPainter& p, const QPainterPath& text, const QBrush& fill, const QColor& glow);

// A soft elliptical pool of light: `stops` run from the centre to the rim.
void paintLightPool(QPainter& p, const QPointF& centre, qreal radiusX, qreal radiusY,
                    const QGradientStops& stops);
// A few rays fanning out from `origin`, fading with distance.
void paintRays(QPainter& p, const QPointF& origin, qreal length, int count, qreal spread, qreal startAngle,
               const QColor& colour);
// Small four-pointed glints scattered over `area`, the same for every call with the same seed.
void paintSparkles(QPainter& p, const QRectF& area, int count, quint32 seed, const QColor& colour);

} // namespace zenvara::art
