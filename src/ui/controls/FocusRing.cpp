// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/FocusRing.h"

#include <QPainter>
#include <cmath>

namespace zenvara {

namespace {

// Never below 2, so a small or zero zoom still leaves a visible band; zoom 1.25 gives 2.5, which
// rounds up to 3.
int bandWidth(double zoom) {
    return std::max(2, int(std::lround(2 * zoom)));
}

int edgeWidth(double zoom) {
    return std::max(1, int(std::lround(zoom)));
}

// A frame of `width` pixels just inside `outer`.
void frame(QPainter& painter, const QRect& outer, int width, const QColor& colour) {
    const QRect inner = outer.adjusted(width, width, -width, -width);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
    // QRect::bottom() is the last row inside the rectangle, so the lower strip starts one row
    // further down.
    painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), width), colour);
    // The sides span only the inner rows, as the strips above and below already fill the corners.
    painter.fillRect(QRect(outer.left(), inner.top(), width, inner.height()), colour);
    painter.fillRect(QRect(inner.right() + 1, inner.top(), width, inner.height()), colour);
}

} // namespace

// Must match the insets paintFocusRing steps through; at zoom 1.5 it is 3 + 2 * 2 = 7.
int focusRingWidth(double zoom) {
    return bandWidth(zoom) + 2 * edgeWidth(zoom);
}

void paintFocusRing(QPainter& painter, const QRect& area, double zoom) {
    const int band = bandWidth(zoom);
    const int edge = edgeWidth(zoom);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    frame(painter, area, edge, Qt::black);
    frame(painter, area.adjusted(edge, edge, -edge, -edge), band, QColor(0xff, 0xe0, 0x00));
    // Each frame starts where the one before ends: at zoom 1 the insets are 0, 1 and 3.
    frame(painter, area.adjusted(edge + band, edge + band, -edge - band, -edge - band), edge, Qt::black);
    painter.restore();
}

} // namespace zenvara
