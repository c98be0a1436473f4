// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace zenvara {

// The accessible face of the backdrop Form1 shown after a won game: a window
// named by the words its picture draws, since it has no title to show.
class BackdropAccessible : public QAccessibleWidget {
public:
    explicit BackdropAccessible(QWidget* backdrop);

    QString text(QAccessible::Text kind) const override;

    // Whether the widget is the backdrop window.
    static bool serves(const QObject& object);
};

} // namespace zenvara
