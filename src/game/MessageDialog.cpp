#include "game/Game.h"

namespace zenvara {

// Puts a question (Yes and No) or a notice (OK) into the message dialog and
// shows it modally: the caller goes on once a button has hidden the dialog.
// Returns false when the game is being left meanwhile.
bool Game::showMessage(const QString& caption, MessageKind kind, const QString& text) {
    const bool question = kind == MessageKind::Question;
    s_.MsgResult = 0;
    board_.setText(QStringLiteral("FrmMsgbox"), caption);
    board_.setPicture(QStringLiteral("Imatype"), question ? QStringLiteral("Imaq") : QStringLiteral("Imai"));
    board_.setVisible(QStringLiteral("CmdNo"), question);
    board_.setVisible(QStringLiteral("CmdYes"), question);
    board_.setVisible(QStringLiteral("CmdOK"), !question);
    s_.MsgText = text;
    board_.setText(QStringLiteral("Lblmsg"), s_.MsgText);
    board_.setVisible(QStringLiteral("FrmMsgbox"), true);
    return waitFor([&] { return !board_[QStringLiteral("FrmMsgbox")].visible; });
}

void Game::messageButtonClick(bool yes) {
    if (s_.SoundOn == 0)
        Play_Sound(112);
    s_.MsgResult = yes ? 6 : 0;
    board_.setVisible(QStringLiteral("FrmMsgbox"), false);
    if (yes) {
        board_.setVisible(QStringLiteral("Form1"), false);
        board_.setVisible(QStringLiteral("FrmBoard2"), true);
    }
}

} // namespace zenvara
