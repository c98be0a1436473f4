// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/MessageDialog.h"

#include "game/Pictures.h"

namespace zenvara {

// Returns only when its wait ends, with the answer in MsgResult; false means the wait was
// abandoned, not that No was chosen.
bool MessageDialog::show(const QString& caption, Kind kind, const QString& text) {
    const bool question = kind == Kind::Question;
    s_.MsgResult = 0;
    board_.setText(Control::FrmMsgbox, caption);
    board_.setPicture(Control::Imatype, question ? Picture::QuestionIcon : Picture::NoticeIcon);
    board_.setVisible(Control::CmdNo, question);
    board_.setVisible(Control::CmdYes, question);
    board_.setVisible(Control::CmdOK, !question);
    s_.MsgText = text;
    board_.setText(Control::Lblmsg, s_.MsgText);
    // Shown before the wait, which ends as soon as the form is invisible.
    board_.setVisible(Control::FrmMsgbox, true);
    return wait_.until([&] { return !board_[Control::FrmMsgbox].visible; });
}

void MessageDialog::buttonClick(bool yes) {
    if (s_.SoundOn == 0)
        sound_.Play_Sound(112);
    // Set before the form is hidden, because hiding it is what lets show() return. CmdOK comes in
    // as false, so a notice also gives 0.
    s_.MsgResult = yes ? 6 : 0;
    board_.setVisible(Control::FrmMsgbox, false);
    if (yes) {
        board_.setVisible(Control::Form1, false);
        board_.setVisible(Control::FrmBoard2, true);
    }
}

} // namespace zenvara
