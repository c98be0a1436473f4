// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/AnswerControls.h"
#include "game/BoardDesign.h"
#include "game/Game.h"
#include "game/Pictures.h"

namespace zenvara {

// Clicks on a panel or on its label. A click while the final-answer prompt
// is up is refused: the prompt already stands for the answer clicked first,
// and a second prompt nested inside it would only hide that.
bool Game::answerTakesClick(int answer) const {
    return s_.*Answers[answer].offered != 0 && s_.QuestionActive != 0 && s_.InputOn != 0 &&
           s_.AnswerLocked != 1;
}

void Game::answerClick(int answer, bool onLabel) {
    if (!answerTakesClick(answer))
        return;
    if (s_.ConfirmOn == 1) {
        Final_Answer();
        if (wait_.leaving() || s_.ConfirmYes == 0)
            return;
    }
    if (onLabel) {
        board_.setPicture(answerPanel(answer), pictureOf(answerPanel(answer), Look::Lit));
        board_.setForeColor(answerLabel(answer), Colour::Black);
    }
    s_.ChosenAnswer = static_cast<qint16>(answer);
}

void Game::answerHover(int answer) {
    if (s_.*Answers[answer].offered == 0 || s_.InputOn == 0 || s_.HoverLock)
        return;
    if (s_.AnswerLocked == 0) {
        for (int other = 1; other <= 4; ++other) {
            const bool lit = other == answer;
            board_.setPicture(answerPanel(other),
                              pictureOf(answerPanel(other), lit ? Look::Lit : Look::Rest));
            board_.setForeColor(answerLabel(other), lit ? Colour::Black : Colour::White);
        }
    }
    lifelines_.restIcons();
}

// The pointer over the board, the question frame or the question label takes
// the highlight away again.
void Game::clearAnswerHighlight(bool whiteQuitLabel, bool restConfirmIcons) {
    if (s_.AnswerLocked == 0) {
        for (int answer = 1; answer <= 4; ++answer) {
            board_.setPicture(answerPanel(answer), pictureOf(answerPanel(answer)));
            board_.setForeColor(answerLabel(answer), Colour::White);
        }
        if (whiteQuitLabel)
            board_.setForeColor(Control::LblQuit, Colour::White);
    }
    lifelines_.restIcons();
    if (restConfirmIcons) {
        board_.setPicture(Control::Imano, pictureOf(Control::Imano));
        board_.setPicture(Control::Imayes, pictureOf(Control::Imayes));
    }
}

void Game::Final_Answer() {
    s_.ConfirmYes = 0;
    s_.AnswerLocked = 1;
    if (s_.FriendThisQuestion == 1)
        lifelines_.hideFriendPanel();
    if (s_.PollThisQuestion == 1)
        lifelines_.hidePollChart();
    board_.setPicture(Control::Imafa, pictureOf(Control::Imafa, Look::Lit));
    for (const Control control : {Control::Imafa, Control::Imayes, Control::Imano})
        board_.setVisible(control, true);
    s_.ConfirmDone = 0;
    if (!wait_.until([&] { return s_.ConfirmDone == 1; }))
        return;
    if (s_.FriendThisQuestion == 1) {
        for (const Control control : {Control::Lblpafout, Control::Lblpafin, Control::Imapafper})
            board_.setVisible(control, true);
    }
    if (s_.PollThisQuestion == 1)
        lifelines_.showPollChart();
    s_.AnswerLocked = 0;
    for (const Control control : {Control::Imafa, Control::Imayes, Control::Imano})
        board_.setVisible(control, false);
}

} // namespace zenvara
