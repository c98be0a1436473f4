// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/GameFixture.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace zenvara::test {

// A player that acts when the board shows what it waits for: it answers the
// message dialog, the final-answer prompt and each open question, following
// a script. What it saw in the dialogs is kept for the test to check.
class ScriptedPlayer {
public:
    // A lifeline move clicks its icon, spent or not; the question stays open
    // and the player is asked for a move again.
    enum class Move { Correct, Wrong, WalkAway, Wait, FiftyFifty, CallFriend, AskAudience };

    explicit ScriptedPlayer(GameFixture& fixture);

    // The move for the question of a level; the default answers correctly.
    std::function<Move(int level)> onQuestion = [](int) { return Move::Correct; };
    // Yes or No to "play again?" questions, in order; No once the list is used up.
    QList<bool> playAgain;
    // Yes or No at the final-answer prompt and at the walk-away question, in
    // order; Yes once a list is used up.
    QList<bool> confirmAnswers;
    QList<bool> walkAwayAnswers;
    // Answer to the exit question.
    bool exitAnswer = true;

    // What the message dialog showed, one entry per showing.
    QStringList dialogTexts;
    QStringList dialogCaptions;

    bool operator()();

    // Clicks a wrong answer that is still offered.
    void clickWrong();
    void clickCorrect();

private:
    bool answerDialog();
    bool answerQuestion();

    GameFixture& f_;
};

} // namespace zenvara::test
