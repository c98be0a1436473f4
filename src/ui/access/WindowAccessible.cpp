// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/WindowAccessible.h"

#include "game/Control.h"
#include "ui/access/ControlSpeech.h"
#include "ui/art/Words.h"

#include <QDialog>
#include <QWidget>

namespace zenvara {

namespace {

// Gives a screen reader the role, name and description of the windows that serves accepts, telling
// the backdrop from the dialogs by its object name.
bool isBackdrop(const QWidget& window) {
    return controlNamed(window.objectName()) == Control::Form1;
}

} // namespace

// The role is settled once, here, so the window needs its object name before this is made; text()
// asks for the name anew.
WindowAccessible::WindowAccessible(QWidget* window)
    : QAccessibleWidget(window, isBackdrop(*window) ? QAccessible::Window : QAccessible::Dialog) {}

// A dialog's title is padded with spaces for the right-to-left title bar.
QString WindowAccessible::text(QAccessible::Text kind) const {
    const bool backdrop = isBackdrop(*widget());
    if (kind == QAccessible::Name)
        return backdrop ? QStringLiteral("مبروك، ") + art::ladderPrize(15) : spokenText(widget()->windowTitle());
    if (kind == QAccessible::Description && !backdrop)
        return dialogDescription(*widget());
    return QAccessibleWidget::text(kind);
}

bool WindowAccessible::serves(const QObject& object) {
    // QDialogs can have the Dialog window type too, so the type test below would not keep them
    // out.
    if (!object.isWidgetType() || qobject_cast<const QDialog*>(&object))
        return false;
    // The cast relies on the isWidgetType test above.
    const auto& widget = static_cast<const QWidget&>(object);
    return widget.isWindow() && (widget.windowType() == Qt::Dialog || isBackdrop(widget));
}

} // namespace zenvara
