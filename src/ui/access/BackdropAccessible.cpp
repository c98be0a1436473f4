// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/BackdropAccessible.h"

#include "game/Control.h"
#include "ui/art/Words.h"

#include <QWidget>

namespace zenvara {

BackdropAccessible::BackdropAccessible(QWidget* backdrop) : QAccessibleWidget(backdrop, QAccessible::Window) {}

// The words the picture draws: congratulations and the top prize.
QString BackdropAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name)
        return QStringLiteral("مبروك، ") + art::ladderPrize(15);
    return QAccessibleWidget::text(kind);
}

bool BackdropAccessible::serves(const QObject& object) {
    return object.isWidgetType() && static_cast<const QWidget&>(object).isWindow() &&
           controlNamed(object.objectName()) == Control::Form1;
}

} // namespace zenvara
