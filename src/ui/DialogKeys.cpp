// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/DialogKeys.h"

#include "game/Control.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace zenvara {

namespace {

bool isDialog(const QWidget& window) {
    return window.isWindow() && window.windowType() == Qt::Dialog;
}

// Accepts null, so the result of a failed cast or search can be passed straight in. `isVisibleTo`
// asks whether the button shows whenever the dialog does, so the answer does not depend on the
// dialog being on the screen already.
bool pressable(const QAbstractButton* button, const QWidget& dialog) {
    return button && button->window() == &dialog && button->isVisibleTo(&dialog) && button->isEnabled();
}

} // namespace

DialogKeys::DialogKeys(QObject* parent) : QObject(parent) {}

void DialogKeys::focusFirstButton(QWidget& dialog) {
    // The focus chain is a ring: the walk starts behind the dialog and ends on coming back to it.
    // Without a pressable button the focus stays as it was.
    for (QWidget* widget = dialog.nextInFocusChain(); widget != &dialog;
         widget = widget->nextInFocusChain()) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (pressable(button, dialog)) {
            // Shows the focus frame at once, as after a Tab.
            dialog.setAttribute(Qt::WA_KeyboardFocusChange);
            button->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// The buttons' own handlers run the press, so a button refused by the game
// stays refused; a held Enter presses once.
bool DialogKeys::eventFilter(QObject* watched, QEvent* event) {
    // An application-wide filter also sees events of objects that are not widgets, for which the
    // cast below would be wrong.
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && isDialog(*widget)) {
        focusFirstButton(*widget);
        return false;
    }
    if (event->type() != QEvent::KeyPress || !isDialog(*widget->window()))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Enter on the keypad carries the keypad modifier, so that one is let through; with Ctrl, Alt
    // or Shift the key goes on to the widget.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    QWidget& dialog = *widget->window();
    switch (key->key()) {
    case Qt::Key_Escape: {
        auto* no = dialog.findChild<QAbstractButton*>(controlName(Control::CmdNo));
        if (!key->isAutoRepeat() && pressable(no, dialog))
            no->click();
        // The key is consumed even when no button was pressed, so the focused widget does not get
        // to act on it as well.
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        auto* focused = qobject_cast<QAbstractButton*>(dialog.focusWidget());
        if (!key->isAutoRepeat() && pressable(focused, dialog))
            focused->click();
        return true;
    }
    default:
        return false;
    }
}

} // namespace zenvara
