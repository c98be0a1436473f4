// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Game.h"
#include "game/Pictures.h"

namespace zenvara {

// Puts a question (Yes and No) or a notice (OK) into the message dialog and
// shows it modally: the caller goes on once a button has hidden the dialog.
// Returns false when the game is being left meanwhile.
bool Game::showMessage(const QString& caption, MessageKind kind, const QString& text) {
    const bool question = kind == MessageKind::Question;
    s_.MsgResult = 0;
    board_.setText(Control::FrmMsgbox, caption);
    board_.setPicture(Control::Imatype, question ? Picture::QuestionIcon : Picture::NoticeIcon);
    board_.setVisible(Control::CmdNo, question);
    board_.setVisible(Control::CmdYes, question);
    board_.setVisible(Control::CmdOK, !question);
    s_.MsgText = text;
    board_.setText(Control::Lblmsg, s_.MsgText);
    board_.setVisible(Control::FrmMsgbox, true);
    return waitFor([&] { return !board_[Control::FrmMsgbox].visible; });
}

void Game::messageButtonClick(bool yes) {
    if (s_.SoundOn == 0)
        Play_Sound(112);
    s_.MsgResult = yes ? 6 : 0;
    board_.setVisible(Control::FrmMsgbox, false);
    if (yes) {
        board_.setVisible(Control::Form1, false);
        board_.setVisible(Control::FrmBoard2, true);
    }
}

} // namespace zenvara
