// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/DialogActivation.h"

#include "platform/X11Connection.h"
#include "ui/DialogKeys.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>

namespace zenvara {

namespace {

constexpr int RetryMs = 50;
constexpr int Attempts = 60;
// The window manager is asked this many times before the program sets the
// input focus on its own window itself.
constexpr int AskTheWindowManager = 4;

bool isDialog(const QObject& object) {
    if (!object.isWidgetType())
        return false;
    const auto& widget = static_cast<const QWidget&>(object);
    return widget.isWindow() && widget.windowType() == Qt::Dialog;
}

// The X window holding the input focus; none off X.
xcb_window_t inputFocus(xcb_connection_t* connection) {
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    return reply ? reply->focus : XCB_NONE;
}

} // namespace

DialogActivation::DialogActivation(QObject* parent) : QObject(parent) {}

bool DialogActivation::holdsTheKeyboard(const QWidget& dialog) {
    if (!dialog.isActiveWindow() || !dialog.windowHandle())
        return false;
    xcb_connection_t* connection = x11Connection();
    return !connection || inputFocus(connection) == xcb_window_t(dialog.windowHandle()->winId());
}

bool DialogActivation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && isDialog(*watched))
        activate(static_cast<QWidget*>(watched), Attempts);
    return false;
}

void DialogActivation::activate(QWidget* dialog, int attemptsLeft) {
    if (!dialog->isVisible())
        return;
    if (holdsTheKeyboard(*dialog)) {
        // The focus the dialog opened with comes back with the activation.
        if (!dialog->focusWidget())
            DialogKeys::focusFirstButton(*dialog);
        return;
    }
    QWindow* window = dialog->windowHandle();
    xcb_connection_t* connection = x11Connection();
    if (window && window->isExposed()) {
        const auto id = xcb_window_t(window->winId());
        if (window == QGuiApplication::focusWindow() && (!connection || inputFocus(connection) == id)) {
            // Shown again while the window system still held it focused:
            // hiding took the widgets' activation away and no focus change
            // brings it back.
            QApplication::setActiveWindow(dialog);
        } else if (connection && attemptsLeft <= Attempts - AskTheWindowManager) {
            // The program's own window already holds the focus: it may hand
            // it on to its dialog.
            xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
            xcb_flush(connection);
        } else {
            dialog->raise();
            dialog->activateWindow();
        }
    }
    if (attemptsLeft > 0)
        QTimer::singleShot(RetryMs, dialog,
                           [this, dialog, attemptsLeft] { activate(dialog, attemptsLeft - 1); });
}

} // namespace zenvara
