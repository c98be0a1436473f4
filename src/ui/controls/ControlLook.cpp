// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/ControlLook.h"

#include "game/BoardModel.h"
#include "ui/Fonts.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace zenvara {

namespace {

int toPixels(int twips, double zoom) {
    return qRound(twips * zoom / TwipsPerPixel);
}

// The design's point sizes belong to a 96 dpi screen, like its twips, so a
// font is sized in pixels (8.25 pt = 11 px) and keeps its place among the
// controls whatever dpi the display reports.
constexpr double PixelsPerPoint = 96.0 / 72.0;

} // namespace

QRect pixelRect(const ControlView& view, double zoom) {
    return {toPixels(view.left, zoom), toPixels(view.top, zoom), toPixels(view.width, zoom),
            toPixels(view.height, zoom)};
}

QColor windowsColour(quint32 bgr) {
    // The high bit marks a colour of the system's: here the window frame, drawn in the palette's shadow.
    if (bgr & 0x80000000)
        return QGuiApplication::palette().color(QPalette::Shadow);
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

QFont boardFont(double points, Face face) {
    QFont font;
    if (face == Face::Compact)
        font.setFamily(compactFontFamily());
    else
        font.setFamilies(boardFontFamilies());
    font.setBold(true);
    font.setPixelSize(qRound(points * PixelsPerPoint));
    return font;
}

void placeControl(QWidget& widget, const ControlView& view, double zoom) {
    placeControl(widget, view, pixelRect(view, zoom));
}

void placeControl(QWidget& widget, const ControlView& view, const QRect& pixels) {
    // Most calls place a control where it stands (the credit labels' colour
    // changes several times a second come here).
    if (widget.geometry() != pixels)
        widget.setGeometry(pixels);
    widget.setEnabled(view.enabled);
    widget.setVisible(view.visible);
}

} // namespace zenvara
