// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace zenvara {

// Gives `control` the keyboard focus so that a screen reader speaks it, also
// when it was the last thing spoken. A screen reader says nothing when the
// object it spoke last takes the focus again (Qt 6.4 tells it no new name or
// description of the focused object either), so the control is given a new
// accessible object first, which the screen reader takes for a new one.
void focusToBeSpoken(QWidget& control);

// A screen reader speaks what takes the keyboard focus, and speaks the name
// of the focused object again when it changes; texts appearing elsewhere on
// the board pass unheard. So each control that brings news when it appears
// takes the focus then: the question (its answers and keys in its name), the
// final-answer prompt, the verdict, the prize shown in the question's place,
// the friend's words and the poll's chart. The question takes it again when
// the fifty-fifty takes two answers away, the chart when the audience's
// shares come up. The controls draw no focus, so the board looks as before;
// the keys still reach the board, as a focused control leaves them to it.
class SpokenFocus : public QObject {
    Q_OBJECT
public:
    // Follows those controls among `board`'s children.
    explicit SpokenFocus(QWidget& board);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tell(QWidget* news);
    void tellWhenShown(QWidget* news);
    void focusNews();

    QWidget& board_;
    // Several changes of one step (a new text, then its answers) make one
    // focus, once the handler that made them has finished.
    QPointer<QWidget> news_;
    bool focusPending_ = false;
};

} // namespace zenvara
