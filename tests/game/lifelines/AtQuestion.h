// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <functional>

namespace zenvara::test {

// Plays a game on the virtual platform up to the question of `level` and runs
// `act` there once, while the game waits for the answer; the player then
// answers that question wrongly and declines a new game, so the program ends.
// Sound is switched off from the menu first when `soundOn` is false. Before
// the player looks at the board, `intercept` may act instead (it returns
// whether it did).
inline void atQuestion(GameFixture& f, int level, const std::function<void()>& act, bool soundOn = true,
                       const std::function<bool()>& intercept = {}) {
    ScriptedPlayer player(f);
    player.onQuestion = [level](int l) {
        return l < level ? ScriptedPlayer::Move::Correct : ScriptedPlayer::Move::Wrong;
    };
    bool optionsChosen = false;
    bool acted = false;
    f.platform.setPlayer([&] {
        if (!optionsChosen) {
            optionsChosen = true;
            if (!soundOn)
                f.game->click(Control::msoff);
            return true;
        }
        if (intercept && intercept())
            return true;
        if (!acted && f.state.Level == level && f.state.QuestionActive == 1 && f.state.ChosenAnswer == 0 &&
            f[Control::LblQuestion].visible) {
            acted = true;
            act();
            return true;
        }
        return player();
    });
    f.game->Load();
}

// Which tune items are in use: "1 0" when only mtr1 is, and so on.
inline QString tuneItems(const GameFixture& f) {
    return QStringLiteral("%1 %2").arg(f[Control::mtr1].enabled).arg(f[Control::mtr2].enabled);
}

// The answers still offered, as the flags A to D.
inline QList<int> offeredAnswers(const GameState& s) {
    return {s.AnswerAOn, s.AnswerBOn, s.AnswerCOn, s.AnswerDOn};
}

} // namespace zenvara::test
