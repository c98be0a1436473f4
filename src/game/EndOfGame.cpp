// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/AnswerControls.h"
#include "game/BoardDesign.h"
#include "game/Game.h"
#include "game/Pictures.h"
#include "game/questions/ShuffleFile.h"

namespace zenvara {

// Settles how a game finishes: what was won, what is recorded, and whether a new game or the end
// of the program follows. A walk-away sets its flag and then joins the same path as a wrong
// answer. When a dialog's show returns false, the running step returns at once.
void Game::Calculate_Winnings() {
    s_.Winnings = s_.PrizeNames[s_.Level - 1];
    if (s_.WalkedAway != 0)
        return;
    // A wrong answer falls back to a fixed amount: at level 8 it gives the thousand pounds, where
    // walking away keeps PrizeNames[7].
    if (s_.Level < 6)
        s_.Winnings = QStringLiteral("لا شيء");
    else if (s_.Level <= 10)
        s_.Winnings = QStringLiteral("الف جنيه");
    else
        s_.Winnings = QStringLiteral("32 الف جنيه");
}

void Game::End_Of_Game() {
    // Stops answerHover from repainting the panels over the right answer.
    s_.HoverLock = true;
    board_.setVisible(Control::Imaincorrect, false);
    Calculate_Winnings();
    recordEnd(s_.WalkedAway != 0 ? GameEnd::WalkedAway : GameEnd::WrongAnswer, s_.Level, s_.Winnings);
    // Text that is no number gives 0, and answerPanel(0) would be LblQuestion, hence the range
    // check.
    const int correct = s_.CorrectAnswer.toInt();
    if (correct >= 1 && correct <= 4) {
        board_.setPicture(answerPanel(correct), pictureOf(answerPanel(correct), Look::Right));
        board_.setForeColor(answerLabel(correct), Colour::Black);
    }
    if (!message_.show(QStringLiteral(" Zenvara "), MessageDialog::Kind::Notice,
                       u' ' + s_.Winnings + QStringLiteral("  ")))
        return;
    Clear_Screen();
    if (!message_.show(QStringLiteral(" Zenvara "), MessageDialog::Kind::Question,
                       QStringLiteral(" هل تبدأ من جديد ؟ ")))
        return;
    if (s_.MsgResult != 6) {
        Exit_Game();
        return;
    }
    startNewGame();
}

// Only marks the unwinding; the caller must return afterwards.
void Game::startNewGame() {
    s_.ProceedFlag = true;
    wait_.setUnwind(Unwind::NewGame);
}

void Game::walkAwayClick() {
    if (s_.InputOn == 0 || s_.AnswerLocked == 1)
        return;
    s_.Winnings = s_.PrizeNames[s_.Level - 1];
    const QString text = QStringLiteral("هل  تريد الخروج من البرنامج ") + u'\n' +
                         QStringLiteral(" و تكتفي بمبلغ  ") + u'\n' + s_.Winnings;
    if (!message_.show(QStringLiteral(" Zenvara "), MessageDialog::Kind::Question, text) || s_.MsgResult != 6)
        return;
    board_.setVisible(Control::LblQuit, false);
    // Set before End_Of_Game, which reads it for both the amount and the recorded kind of end.
    s_.WalkedAway = 1;
    recordAnswer(0);
    Clear_Top_Screen();
    End_Of_Game();
}

void Game::exitCommand() {
    if (!message_.show(QStringLiteral(" Zenvara "), MessageDialog::Kind::Question,
                       QStringLiteral("هل تريد فعلا الخروج من البرنامج ؟")) ||
        s_.MsgResult != 6)
        return;
    s_.SoundPath = (platform_.programFolder() + u'/').trimmed();
    platform_.playSoundPath(s_.SoundPath);
    Exit_Game();
}

// Recording and saving come first, since endProgram may not return.
void Game::Exit_Game() {
    if (gameOpen_)
        recordEnd(GameEnd::ProgramClosed, s_.Level, QString());
    recorder_->programEnding();
    Save_Shuffle_File(s_);
    wait_.setUnwind(Unwind::Exit);
    for (const Control window : {Control::FrmBoard2, Control::FrmMsgbox, Control::Form1})
        board_.setVisible(window, false);
    platform_.endProgram();
}

} // namespace zenvara
