// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace zenvara {

// The accessible face of the game's own windows that Qt would describe by
// their title alone. Its dialog windows (windows of the dialog type that are
// not QDialogs) have the dialog role, named by the window's title, which
// makes a screen reader read the dialog's description when it opens: the
// message and the buttons of the message dialog. The backdrop Form1 of a won
// game, which has no title to show, is named by the words its picture draws.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window);

    QString text(QAccessible::Text kind) const override;

    // Whether the widget is one of those windows.
    static bool serves(const QObject& object);
};

} // namespace zenvara
