#pragma once

#include <QRectF>

class QWidget;

namespace zenvara {

// Moves a window so that its frame stands centred on its screen.
void centreOnScreen(QWidget& window);

// A window's frame geometry (title bar and border included) in twips.
QRectF frameInTwips(const QWidget& window);

} // namespace zenvara
