// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/DialogAccessible.h"

#include "ui/access/ControlSpeech.h"

#include <QDialog>
#include <QWidget>

namespace zenvara {

DialogAccessible::DialogAccessible(QWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

// The title is padded with spaces for the right-to-left title bar.
QString DialogAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name)
        return spokenText(widget()->windowTitle());
    if (kind == QAccessible::Description)
        return dialogDescription(*widget());
    return QAccessibleWidget::text(kind);
}

bool DialogAccessible::serves(const QObject& object) {
    if (!object.isWidgetType() || qobject_cast<const QDialog*>(&object))
        return false;
    const auto& widget = static_cast<const QWidget&>(object);
    return widget.isWindow() && widget.windowType() == Qt::Dialog;
}

} // namespace zenvara
