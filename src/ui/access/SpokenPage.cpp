// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/SpokenPage.h"

#include "game/Control.h"
#include "ui/access/ControlSpeech.h"
#include "ui/access/SpokenFocus.h"
#include "ui/controls/LabelControl.h"

#include <QAbstractButton>
#include <QTimer>

namespace zenvara {

SpokenPage::SpokenPage(QWidget& dialog)
    : QObject(&dialog), dialog_(dialog), page_(dialog.findChild<LabelControl*>(controlName(Control::LblInfo))) {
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

// Once the focus has left a button the turn hid (the last page has no Next).
void SpokenPage::turned() {
    if (page_->text() == told_)
        return;
    told_ = page_->text();
    QTimer::singleShot(0, this, [this] {
        auto* focused = qobject_cast<QAbstractButton*>(dialog_.focusWidget());
        if (focused && focused->isVisible())
            focusToBeSpoken(*focused);
    });
}

} // namespace zenvara
