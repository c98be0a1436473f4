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
// focused button. When a button has turned the page, the focused button is
// spoken again, with the new page: a screen reader says nothing of a new
// text away from the focus, nor (with Qt 6.4) of a new description of the
// focused object. The focus stays where it was, so the dialog looks the same.
class SpokenPage : public QObject {
    Q_OBJECT
public:
    explicit SpokenPage(QWidget& dialog);

private:
    void turned();

    QWidget& dialog_;
    LabelControl* page_;
    QString told_;
};

} // namespace zenvara
