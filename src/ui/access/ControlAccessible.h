// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace zenvara {

// The accessible face of a painted control (a picture, a label, the poll
// chart): its role, name, description and state as ControlSpeech
// reads them from what it shows, and a press action that clicks it.
class ControlAccessible : public QAccessibleWidget {
public:
    explicit ControlAccessible(QWidget* control);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;
};

// Registers the game's painted controls and its own dialogs with Qt's
// accessibility; once is enough, before the first window is made: an
// interface made earlier stays the one a screen reader sees.
void installControlAccessibility();

} // namespace zenvara
