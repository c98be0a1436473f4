// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/SpokenPage.h"

#include "game/Control.h"
#include "ui/access/ControlSpeech.h"
#include "ui/access/SpokenFocus.h"
#include "ui/controls/LabelControl.h"

#include <QAbstractButton>
#include <QPointer>
#include <QTimer>

namespace zenvara {

SpokenPage::SpokenPage(QWidget& dialog)
    : QObject(&dialog), page_(dialog.findChild<LabelControl*>(controlName(Control::LblInfo))) {
    if (!page_)
        return;
    const QList<QAbstractButton*> buttons = dialog.findChildren<QAbstractButton*>();
    connect(page_, &LabelControl::textReplaced, this, [this, buttons] {
        const QString text = spokenText(page_->text());
        for (QAbstractButton* button : buttons)
            button->setAccessibleDescription(text);
    });
    // Connected after the game's own handler: the page has turned by now.
    for (QAbstractButton* button : buttons)
        connect(button, &QAbstractButton::clicked, this, &SpokenPage::turned);
}

void SpokenPage::turned() {
    const QString text = page_->text();
    if (text == told_)
        return;
    told_ = text;
    QTimer::singleShot(0, page_, [page = QPointer<LabelControl>(page_)] {
        if (page && page->isVisible())
            focusToBeSpoken(*page);
    });
}

} // namespace zenvara
