// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRectF>

class QWidget;

namespace zenvara {

// Moves a window so that its frame stands centred on its screen.
void centreOnScreen(QWidget& window);

// Moves a window as little as needed for its frame to stand whole on the
// free area of its screen; `standIn` as for frameExtra.
void keepOnScreen(QWidget& window, const QWidget& standIn);

// The size the window system's frame adds to a window's content, once it has
// told; until then `stand-in`'s, a shown window with the same kind of border.
QSize frameExtra(const QWidget& window, const QWidget& standIn);

// A window's frame geometry (title bar and border included) in twips.
QRectF frameInTwips(const QWidget& window);

} // namespace zenvara
