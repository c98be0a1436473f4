// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/lifelines/AudiencePoll.h"

#include "game/AnswerControls.h"
#include "game/Game.h"
#include "game/Pictures.h"

namespace zenvara {

namespace {

// The level's row in the poll ranges; row 0, all zeros, for a level off the ladder.
int pollRow(int level) {
    return level >= 1 && level <= LevelCount ? level : 0;
}

} // namespace

Array1<qint32, 4> drawPollVotes(const GameState& state, Random& random) {
    Array1<qint32, 4> votes{};
    const int row = pollRow(state.Level);
    const int low = state.PollLow[row];
    const int guaranteed = low + static_cast<int>((state.PollHigh[row] - low) * random.uniform());
    for (int answer = 1; answer <= 4; ++answer)
        if (state.CorrectAnswer == QString::number(answer))
            votes[answer] += guaranteed;

    const int scattered = 100 - guaranteed;
    for (int vote = 0; vote < scattered; ++vote) {
        int r = random.upTo(4);
        if (state.FiftyThisQuestion == 1) {
            while (state.*Answers[r].offered != 1)
                r = random.upTo(4);
        }
        ++votes[r];
    }
    return votes;
}

void Game::audiencePollClick() {
    if (s_.SoundOn == 0)
        Play_Sound(112);
    if (!lifelineMayStart(s_.PollUsed))
        return;
    const int tuneItems = beginLifeline(Control::Imaata, &GameState::PollUsed, &GameState::PollThisQuestion);
    board_.setVisible(Control::Imagraph, true);
    s_.PollVotes = drawPollVotes(s_, random_);

    // While the audience votes the chart stands empty.
    if (s_.SoundOn == 1) {
        Play_Sound(103);
        if (!pause(Tmr001, 5550))
            return;
    }
    // Captions and bars come up at once, without growing.
    showPollChart();
    for (int i = 0; i < 4; ++i)
        board_.setText(percentLabel(i), QString::number(s_.PollVotes[i + 1]) + u'%');

    if (s_.SoundOn == 1)
        tuneCutByPathRequest();
    else
        playTune();
    giveTuneItemsBack(tuneItems);
    s_.InputOn = 1;
    if (s_.SoundOn == 0)
        Play_Sound(112);
}

} // namespace zenvara
