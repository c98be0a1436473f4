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

// What a screen reader says of one of the game's own dialog windows beyond
// its title: the message dialog's message with the captions of its shown
// buttons; nothing for other dialogs.
QString dialogDescription(const QWidget& dialog);

// The text a screen reader gets of a shown text: without the marks that only
// steer its drawing (bidi marks, embeddings and isolates), its line breaks
// and runs of spaces made single spaces, trimmed.
QString spokenText(const QString& shown);

// A button's caption as spoken: without its access key's '&' and the arrows
// drawn beside the word.
QString spokenCaption(const QString& caption);

// Whether the widget is a dialog's text that the dialog says itself (the
// message dialog's message) or that its buttons say (the information
// dialog's page), so a screen reader is told it belongs to the dialog.
bool isDialogText(const QWidget& widget);

} // namespace zenvara
