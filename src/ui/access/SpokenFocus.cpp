// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/SpokenFocus.h"

#include "game/Control.h"
#include "ui/controls/LabelControl.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace zenvara {

namespace {

// Once the handler that showed the control has set the texts beside it. A
// label without text has nothing to say yet.
void focusSoon(QWidget* shown) {
    QTimer::singleShot(0, shown, [control = QPointer<QWidget>(shown)] {
        const auto* label = qobject_cast<const QLabel*>(control.data());
        if (!control || !control->isVisible() || (label && label->text().trimmed().isEmpty()))
            return;
        // Focused again, it is spoken again.
        if (control->hasFocus())
            control->clearFocus();
        control->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace

SpokenFocus::SpokenFocus(QWidget& board) : QObject(&board) {
    for (const Control news : {Control::LblQuestion, Control::Imafa, Control::Imacorrect,
                               Control::Imaincorrect, Control::Lblpafin, Control::Imagraph}) {
        QWidget* control = board.findChild<QWidget*>(controlName(news));
        if (!control)
            continue;
        control->installEventFilter(this);
        // A screen reader leaves unsaid a new text of the focused label.
        if (auto* label = qobject_cast<LabelControl*>(control))
            connect(label, &LabelControl::textReplaced, this, [label] {
                if (label->isVisible())
                    focusSoon(label);
            });
    }
}

bool SpokenFocus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show)
        focusSoon(static_cast<QWidget*>(watched));
    return false;
}

} // namespace zenvara
