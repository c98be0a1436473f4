// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/SpokenFocus.h"

#include "game/Control.h"
#include "ui/controls/LabelControl.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace zenvara {

namespace {

constexpr Control News[] = {Control::LblQuestion, Control::Imafa,    Control::Imacorrect,
                            Control::Imaincorrect, Control::Lblpafin, Control::Imagraph};

} // namespace

void focusToBeSpoken(QWidget& control) {
    if (QAccessible::isActive())
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&control))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    if (control.hasFocus())
        control.clearFocus();
    control.setFocus(Qt::OtherFocusReason);
}

SpokenFocus::SpokenFocus(QWidget& board) : QObject(&board), board_(board) {
    for (const Control news : News) {
        QWidget* control = board.findChild<QWidget*>(controlName(news));
        if (!control)
            continue;
        control->installEventFilter(this);
        // A screen reader leaves unsaid a new text of the focused label.
        if (auto* label = qobject_cast<LabelControl*>(control))
            connect(label, &LabelControl::textReplaced, this, [this, label] { tellWhenShown(label); });
    }
    // The fifty-fifty hides two answers: the question is told again with
    // the two left.
    for (int answer = 1; answer <= 4; ++answer)
        if (QWidget* text = board.findChild<QWidget*>(controlName(answerLabel(answer))))
            text->installEventFilter(this);
    // The chart stands empty while the audience votes; its shares come later.
    QWidget* chart = board.findChild<QWidget*>(controlName(Control::Imagraph));
    for (int i = 0; i < 4; ++i)
        if (auto* share = board.findChild<LabelControl*>(controlName(percentLabel(i))))
            connect(share, &LabelControl::textReplaced, this, [this, chart] { tellWhenShown(chart); });
}

bool SpokenFocus::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = static_cast<QWidget*>(watched);
    const std::optional<Control> control = controlNamed(widget->objectName());
    if (control && isAnswerLabel(*control)) {
        if (event->type() == QEvent::Hide)
            tellWhenShown(board_.findChild<QWidget*>(controlName(Control::LblQuestion)));
        return false;
    }
    if (event->type() == QEvent::Show)
        tell(widget);
    return false;
}

void SpokenFocus::tellWhenShown(QWidget* news) {
    if (news && news->isVisible())
        tell(news);
}

// Once the handler that showed the control has set the texts beside it.
void SpokenFocus::tell(QWidget* news) {
    news_ = news;
    if (focusPending_)
        return;
    focusPending_ = true;
    QTimer::singleShot(0, this, &SpokenFocus::focusNews);
}

// A label without text has nothing to say yet.
void SpokenFocus::focusNews() {
    focusPending_ = false;
    QWidget* news = news_.data();
    const auto* label = qobject_cast<const QLabel*>(news);
    if (!news || !news->isVisible() || (label && label->text().trimmed().isEmpty()))
        return;
    focusToBeSpoken(*news);
}

} // namespace zenvara
