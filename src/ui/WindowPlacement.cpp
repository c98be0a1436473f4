/*
 * Positions and measures windows by their outer frame, not by their content alone.
 */
#include "ui/WindowPlacement.h"

#include "ui/controls/ControlLook.h"

#include <QScreen>
#include <QWidget>

namespace zenvara {

void centreOnScreen(QWidget& window) {
    QRect frame = window.frameGeometry();
    frame.moveCenter(window.screen()->availableGeometry().center());
    // move() sets the frame's corner, so the title bar counts in the centring.
    window.move(frame.topLeft());
}

QRectF frameInTwips(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    return {QPointF(frame.topLeft()) * TwipsPerPixel, QSizeF(frame.size()) * TwipsPerPixel};
}

} // namespace zenvara
