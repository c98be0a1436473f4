// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/lifelines/FiftyFifty.h"

#include "game/AnswerControls.h"
#include "game/Game.h"
#include "game/Pictures.h"

namespace zenvara {

std::array<int, 2> drawAnswersToRemove(const GameState& state, Random& random) {
    std::array<bool, 5> offered{};
    for (int k = 1; k <= 4; ++k)
        offered[k] = state.*Answers[k].offered == 1;
    const int correct = state.CorrectAnswer.toInt();
    std::array<int, 2> removed{};
    int count = 0;
    while (count < 2) {
        const int r = random.upTo(4);
        for (int k = 1; k <= 4; ++k) {
            if (r == k && offered[k] && count < 2 && correct != k) {
                offered[k] = false;
                removed[count++] = k;
            }
        }
    }
    return removed;
}

void Game::fiftyFiftyClick() {
    if (!lifelineMayStart(s_.FiftyUsed))
        return;
    s_.InputOn = 0;
    s_.FiftyUsed = 1;
    s_.FiftyThisQuestion = 1;
    board_.setPicture(Control::Ima5050, pictureOf(Control::Ima5050, Look::Spent));

    // Only the answers' texts go; their panels stay on the board.
    for (const int answer : drawAnswersToRemove(s_, random_)) {
        s_.*Answers[answer].offered = 0;
        board_.setVisible(answerLabel(answer), false);
    }

    if (s_.SoundOn == 1) {
        Play_Sound(101);
        if (!pause(Tmr001, 1400))
            return;
        tuneCutByPathRequest();
    }
    s_.InputOn = 1;
}

} // namespace zenvara
