#include "ui/windows/WindowPlacement.h"

#include "ui/controls/ControlLook.h"

#include <QScreen>
#include <QWidget>

namespace zenvara {

void centreOnScreen(QWidget& window) {
    QRect frame = window.frameGeometry();
    frame.moveCenter(window.screen()->availableGeometry().center());
    window.move(frame.topLeft());
}

QSize frameExtra(const QWidget& window, const QWidget& standIn) {
    const QSize extra = window.frameGeometry().size() - window.size();
    return extra.isNull() ? standIn.frameGeometry().size() - standIn.size() : extra;
}

QRectF frameInTwips(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    return {QPointF(frame.topLeft()) * TwipsPerPixel, QSizeF(frame.size()) * TwipsPerPixel};
}

} // namespace zenvara
