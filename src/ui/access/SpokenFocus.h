// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

namespace zenvara {

// A screen reader speaks what takes the keyboard focus, and speaks the name
// of the focused object again when it changes; texts appearing elsewhere on
// the board pass unheard. So each control that brings news when it appears
// takes the focus then: the question (its answers and keys in its
// description), the final-answer prompt, the verdict, the prize shown in the
// question's place, the friend's words and the poll's chart. The controls
// draw no focus, so the board looks as before; the keys still reach the
// board, as a focused control leaves them to it.
class SpokenFocus : public QObject {
    Q_OBJECT
public:
    // Follows those controls among `board`'s children.
    explicit SpokenFocus(QWidget& board);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zenvara
