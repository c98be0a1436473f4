// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/lifelines/FiftyFifty.h"

#include "game/AnswerControls.h"
#include "game/Pictures.h"
#include "game/lifelines/Lifelines.h"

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

// The tune items stay in use: their state is never changed here.
void Lifelines::runFiftyFifty(int /*tuneItems*/) {
    // Only the answers' texts go; their panels stay on the board.
    for (const int answer : drawAnswersToRemove(s_, random_)) {
        s_.*Answers[answer].offered = 0;
        board_.setVisible(answerLabel(answer), false);
    }

    if (s_.SoundOn == 1) {
        sound_.Play_Sound(101);
        if (!wait_.pause(Wait::Tmr001, 1400))
            return;
        sound_.tuneCutByPathRequest();
    }
    s_.InputOn = 1;
}

} // namespace zenvara
