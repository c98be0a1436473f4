// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QPainter;

namespace zenvara {

// The mark of the keyboard focus, seen from the back of a classroom: a band
// of bright yellow edged in black on both sides inside `area`, so that it
// stands out on dark and light backgrounds alike. At zoom 1 the yellow band
// is 2 pixels wide and each edge 1; both grow with the zoom factor.
void paintFocusRing(QPainter& painter, const QRect& area, double zoom);

// The ring's whole width at that zoom factor, in logical pixels.
int focusRingWidth(double zoom);

} // namespace zenvara
