// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/AnswerControls.h"
#include "game/BoardDesign.h"
#include "game/Game.h"
#include "game/Pictures.h"
#include "game/lifelines/Lifelines.h"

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
        if (unwind_ != Unwind::None || s_.ConfirmYes == 0)
            return;
    }
    if (onLabel) {
        board_.setPicture(answerPanel(answer), pictureOf(answerPanel(answer), Look::Lit));
        board_.setForeColor(answerLabel(answer), Colour::Black);
    }
    s_.ChosenAnswer = static_cast<qint16>(answer);
}

void Game::answerHover(int answer) {
    if (s_.*Answers[answer].offered == 0 || s_.InputOn == 0 || s_.HoverLock == 1)
        return;
    if (s_.AnswerLocked == 0) {
        for (int other = 1; other <= 4; ++other) {
            const bool lit = other == answer;
            board_.setPicture(answerPanel(other),
                              pictureOf(answerPanel(other), lit ? Look::Lit : Look::Rest));
            board_.setForeColor(answerLabel(other), lit ? Colour::Black : Colour::White);
        }
    }
    restLifelineIcons();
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
    restLifelineIcons();
    if (restConfirmIcons) {
        board_.setPicture(Control::Imano, pictureOf(Control::Imano));
        board_.setPicture(Control::Imayes, pictureOf(Control::Imayes));
    }
}

void Game::restLifelineIcons() {
    for (const LifelineIcon& lifeline : LifelineIcons)
        board_.setPicture(lifeline.icon,
                          pictureOf(lifeline.icon, s_.*lifeline.used != 0 ? Look::Spent : Look::Rest));
}

void Game::Final_Answer() {
    s_.ConfirmYes = 0;
    s_.AnswerLocked = 1;
    if (s_.FriendThisQuestion == 1)
        hideFriendPanel();
    if (s_.PollThisQuestion == 1)
        hidePollChart();
    board_.setPicture(Control::Imafa, pictureOf(Control::Imafa, Look::Lit));
    for (const Control control : {Control::Imafa, Control::Imayes, Control::Imano})
        board_.setVisible(control, true);
    s_.ConfirmDone = 0;
    if (!waitFor([&] { return s_.ConfirmDone == 1; }))
        return;
    if (s_.FriendThisQuestion == 1) {
        for (const Control control : {Control::Lblpafout, Control::Lblpafin, Control::Imapafper})
            board_.setVisible(control, true);
    }
    if (s_.PollThisQuestion == 1)
        showPollChart();
    s_.AnswerLocked = 0;
    for (const Control control : {Control::Imafa, Control::Imayes, Control::Imano})
        board_.setVisible(control, false);
}

// Shows the poll chart again as the poll drew it: each column with as many
// slices as its answer's votes; the percentage labels keep their texts.
void Game::showPollChart() {
    for (int i = 0; i < 4; ++i)
        board_.setCount(pollColumn(i), static_cast<int>(s_.PollVotes[i + 1]));
    for (int i = 0; i < 4; ++i)
        board_.setVisible(percentLabel(i), true);
    board_.setVisible(Control::Imagraph, true);
}

} // namespace zenvara
