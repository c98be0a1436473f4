#pragma once

#include <QRectF>

class QWidget;

namespace zenvara {

// Moves a window so that its frame stands centred on its screen.
void centreOnScreen(QWidget& window);

// The size the window system's frame adds to a window's content, once it has
// told; until then `stand-in`'s, a shown window with the same kind of border.
QSize frameExtra(const QWidget& window, const QWidget& standIn);

// A window's frame geometry (title bar and border included) in twips.
QRectF frameInTwips(const QWidget& window);

} // namespace zenvara
