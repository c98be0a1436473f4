// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/WindowPlacement.h"

#include "ui/controls/ControlLook.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zenvara {

// Placement works on the frame, since move() sets a top-level window's frame corner while size()
// covers the content alone; keepOnScreen therefore adds frameExtra before it fits the window.
void centreOnScreen(QWidget& window) {
    QRect frame = window.frameGeometry();
    frame.moveCenter(window.screen()->availableGeometry().center());
    window.move(frame.topLeft());
}

void keepOnScreen(QWidget& window, const QWidget& standIn) {
    const QRect free = window.screen()->availableGeometry();
    const QSize frameSize = window.size() + frameExtra(window, standIn);
    const QPoint frameTopLeft = window.frameGeometry().topLeft();
    // A free area from 0 to 1919 and a frame 400 wide allow at most 1520. std::max keeps the
    // bounds in order, so a frame wider than the area stands at its left edge.
    const int left = std::clamp(frameTopLeft.x(), free.left(),
                                std::max(free.left(), free.right() + 1 - frameSize.width()));
    const int top = std::clamp(frameTopLeft.y(), free.top(),
                               std::max(free.top(), free.bottom() + 1 - frameSize.height()));
    window.move(left, top);
}

QSize frameExtra(const QWidget& window, const QWidget& standIn) {
    const QSize extra = window.frameGeometry().size() - window.size();
    // isNull() holds only when both differences are 0.
    return extra.isNull() ? standIn.frameGeometry().size() - standIn.size() : extra;
}

QRectF frameInTwips(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    return {QPointF(frame.topLeft()) * TwipsPerPixel, QSizeF(frame.size()) * TwipsPerPixel};
}

} // namespace zenvara
