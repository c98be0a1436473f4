// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace zenvara {

class LabelControl;

// What a screen reader says of the information dialog's pages. Its buttons'
// description is the page's text, which a screen reader says with the
// focused button when the dialog opens. A page turned by a button takes the
// focus, as the board's news does, since a screen reader says nothing of a
// new text away from the focus nor (with Qt 6.4) of a new description of the
// focused button; Enter then goes to the dialog's first button again.
class SpokenPage : public QObject {
    Q_OBJECT
public:
    explicit SpokenPage(QWidget& dialog);

private:
    void turned();

    LabelControl* page_ = nullptr;
    QString told_;
};

} // namespace zenvara
