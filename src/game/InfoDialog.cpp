// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/InfoDialog.h"

namespace zenvara {

namespace {

const Control Dialog = Control::FrmHelp;
const Control Previous = Control::CmdPre;
const Control Next = Control::CmdNext;

// A line break as the dialog's texts write it (CR LF), and an empty line.
const QString Gap = QStringLiteral("\r\n\n");

QString pageText(int page) {
    switch (page) {
    case 1:
        return QStringLiteral("  مع أصدق تمنياتي بالتوفيق  ") + QStringLiteral(" و التفوق ") + Gap +
               QStringLiteral("برنامج Zenvara لمراجعة منهج العلوم") + Gap +
               QStringLiteral("أعد هذا البرنامج لتلاميذ الصف الأول الإعدادي") + Gap +
               QStringLiteral("لأي سؤال عن البرنامج اسأل معلم العلوم في مدرستك") + Gap;
    case 2:
        return Gap + QStringLiteral("   ابذل كل جهدك ") + Gap +
               QStringLiteral("  فإن الله لا يضيع أجر من أحسن عملا ");
    case 3:
        return QStringLiteral("ملاحظات عن البرنامج :") + Gap +
               QStringLiteral("- خمسة عشر سؤالا عن المادة والكتلة والحجم والكثافة") + Gap +
               QStringLiteral("- لكل سؤال أربع إجابات واحدة منها فقط صحيحة") + Gap +
               QStringLiteral("- لكل وسيلة مساعدة مرة واحدة في كل لعبة") + Gap +
               QStringLiteral("- المبلغان الخامس والعاشر مضمونان") + Gap +
               QStringLiteral("للملاحظات والاقتراحات تحدث مع معلم العلوم في مدرستك");
    default:
        return {};
    }
}

} // namespace

// Shows the dialog modally: the menu command returns once it is closed. The
// board's timers keep ticking meanwhile, and a wait of the game that was in
// progress goes on when it returns.
void InfoDialog::menuClick() {
    board_.setVisible(Dialog, true);
    activate();
    wait_.until([&] { return !board_[Dialog].visible; });
}

// Every time the dialog becomes the active window it starts again on page 1.
void InfoDialog::activate() {
    s_.HelpPage = 1;
    board_.setVisible(Previous, true);
    board_.setVisible(Next, true);
    Display_Help();
}

void InfoDialog::Display_Help() {
    const int page = s_.HelpPage;
    if (page < 1 || page > 3)
        return;
    if (page == 1)
        board_.setVisible(Previous, false);
    if (page == 2) {
        board_.setVisible(Previous, true);
        board_.setVisible(Next, true);
    }
    if (page == 3)
        board_.setVisible(Next, false);
    board_.setText(Control::Lblno, QString::number(page));
    board_.setText(Control::LblInfo, pageText(page));
}

// A hidden button takes no click, so the page stays within 1 to 3.
void InfoDialog::nextClick() {
    if (!board_[Next].visible)
        return;
    if (s_.SoundOn == 0)
        sound_.Play_Sound(112);
    ++s_.HelpPage;
    Display_Help();
}

void InfoDialog::previousClick() {
    if (!board_[Previous].visible)
        return;
    if (s_.HelpPage > 1)
        --s_.HelpPage;
    Display_Help();
}

} // namespace zenvara
