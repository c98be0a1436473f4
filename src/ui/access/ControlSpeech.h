// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace zenvara {

// What a screen reader says of one of the game's painted controls, read
// from what the control shows now (its text, its picture) and its name.
struct ControlSpeech {
    QAccessible::Role role = QAccessible::StaticText;
    QString name;
    QString description;
    bool unavailable = false; // shown, but spent: a used lifeline, a removed answer
    bool selected = false;    // the answer taken, the ladder's lit step
    QString key;              // the key that acts as a click on it
};

ControlSpeech speechOf(const QWidget& control);

} // namespace zenvara
