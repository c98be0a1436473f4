// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace zenvara {

// The accessible face of the game's own dialog windows (windows of the
// dialog type that are not QDialogs): the dialog role, named by the window's
// title, which makes a screen reader read the dialog's description when it
// opens: the message and the buttons of the message dialog.
class DialogAccessible : public QAccessibleWidget {
public:
    explicit DialogAccessible(QWidget* dialog);

    QString text(QAccessible::Text kind) const override;

    // Whether the widget is one of those dialogs.
    static bool serves(const QObject& object);
};

} // namespace zenvara
