// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ScriptedPlayer.h"

namespace zenvara::test {

namespace {

// Plays the game in place of a person: each call looks at the board, makes at most one click and
// returns whether it took a turn. An open message dialog comes before the board, and the
// final-answer prompt before the question itself. Scripted answers are used up from the front of
// their lists, with a fixed fallback once a list is empty.
bool takeFirstOr(QList<bool>& answers, bool otherwise) {
    return answers.isEmpty() ? otherwise : answers.takeFirst();
}

const QString ExitQuestion = QStringLiteral("هل تريد فعلا الخروج من البرنامج ؟");

} // namespace

ScriptedPlayer::ScriptedPlayer(GameFixture& fixture) : f_(fixture) {}

bool ScriptedPlayer::operator()() {
    return answerDialog() || answerQuestion();
}

bool ScriptedPlayer::answerDialog() {
    if (!f_[Control::FrmMsgbox].visible)
        return false;
    const QString text = f_[Control::Lblmsg].text;
    dialogTexts.append(text);
    dialogCaptions.append(f_[Control::FrmMsgbox].text);
    bool yes;
    // A dialog with OK has nothing to decide, so it uses up no scripted answer.
    if (f_[Control::CmdOK].visible) {
        f_.game->click(Control::CmdOK);
        return true;
    }
    // The walk-away text is matched by its opening words, including the double space. Any other
    // yes/no dialog takes an entry from playAgain.
    if (text == ExitQuestion)
        yes = exitAnswer;
    else if (text.startsWith(QStringLiteral("هل  تريد الخروج")))
        yes = takeFirstOr(walkAwayAnswers, true);
    else
        yes = takeFirstOr(playAgain, false);
    f_.game->click(yes ? Control::CmdYes : Control::CmdNo);
    return true;
}

bool ScriptedPlayer::answerQuestion() {
    const GameState& s = f_.state;
    if (f_[Control::Imayes].visible) {
        f_.game->click(takeFirstOr(confirmAnswers, true) ? Control::Imayes : Control::Imano);
        return true;
    }
    // onQuestion is asked only while the question is open and unanswered; returning false
    // otherwise lets the virtual clock move on.
    if (s.QuestionActive != 1 || s.ChosenAnswer != 0 || s.InputOn != 1 || !f_[Control::LblQuestion].visible)
        return false;
    switch (onQuestion(s.Level)) {
    case Move::Correct:
        clickCorrect();
        return true;
    case Move::Wrong:
        clickWrong();
        return true;
    case Move::WalkAway:
        // Until the quit label shows, this counts as no action, and onQuestion is called again for
        // the same level next time.
        if (!f_[Control::LblQuit].visible)
            return false;
        f_.game->click(Control::LblQuit);
        return true;
    case Move::Wait:
        return false;
    case Move::FiftyFifty:
        f_.game->click(Control::Ima5050);
        return true;
    case Move::CallFriend:
        f_.game->click(Control::Imapaf);
        return true;
    case Move::AskAudience:
        f_.game->click(Control::Imaata);
        return true;
    }
    return false;
}

void ScriptedPlayer::clickCorrect() {
    f_.game->click(answerPanel(f_.state.CorrectAnswer.toInt()));
}

void ScriptedPlayer::clickWrong() {
    const qint16 offered[] = {f_.state.AnswerAOn, f_.state.AnswerBOn, f_.state.AnswerCOn, f_.state.AnswerDOn};
    // Takes the first wrong answer still on offer: with 1 correct and B gone, it passes 1 and 2
    // and clicks 3.
    for (int answer = 1; answer <= 4; ++answer) {
        if (answer != f_.state.CorrectAnswer.toInt() && offered[answer - 1] == 1) {
            f_.game->click(answerPanel(answer));
            return;
        }
    }
}

} // namespace zenvara::test
