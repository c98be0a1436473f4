// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FirstFrame.h"

#include <QEvent>
#include <QWidget>

namespace zenvara {

namespace {

// Waits for a window's first paint event, then calls the given function once from the event loop
// and deletes itself.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget& window, std::function<void()> painted)
        : QObject(&window), painted_(std::move(painted)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so that the paint event is finished first. If the window is destroyed before
            // then, this child goes with it and the call is dropped.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    painted_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> painted_;
};

} // namespace

void afterFirstFrame(QWidget& window, std::function<void()> then) {
    new FirstFrameWatch(window, std::move(then));
}

} // namespace zenvara
