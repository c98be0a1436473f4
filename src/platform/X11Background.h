// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QWindow>
#include <functional>

class QPainter;

namespace zenvara {

// Makes a picture an X window's own background: the X server keeps its
// pixels and draws them wherever the window is exposed, so the program holds
// no image of the window's size, neither a picture nor a backing store.
// `paint` draws the whole picture on a painter of the window's size in device
// pixels; it is called once for each band of rows, clipped to the band, so
// that only a band's pixels are ever held. False where the window is not on
// an X server, or its pixels are not 32-bit words in this machine's byte
// order: the window then paints itself.
bool showAsX11Background(WId window, QSize pixels, const std::function<void(QPainter&)>& paint);

} // namespace zenvara
