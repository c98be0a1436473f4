// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/lifelines/AudiencePoll.h"

#include "game/AnswerControls.h"
#include "game/Pictures.h"
#include "game/lifelines/Lifelines.h"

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

void Lifelines::runAudiencePoll(int tuneItems) {
    board_.setVisible(Control::Imagraph, true);
    s_.PollVotes = drawPollVotes(s_, random_);

    // While the audience votes the chart stands empty.
    if (s_.SoundOn == 1) {
        sound_.Play_Sound(103);
        if (!wait_.pause(Wait::Tmr001, 5550))
            return;
    }
    // Captions and bars come up at once, without growing.
    showPollChart();
    for (int i = 0; i < 4; ++i)
        board_.setText(percentLabel(i), QString::number(s_.PollVotes[i + 1]) + u'%');

    if (s_.SoundOn == 1)
        sound_.tuneCutByPathRequest();
    else
        sound_.playTune();
    sound_.giveTuneItemsBack(tuneItems);
    s_.InputOn = 1;
    if (s_.SoundOn == 0)
        sound_.Play_Sound(112);
}

// Shows the poll chart again as the poll drew it: each column with as many
// slices as its answer's votes; the percentage labels keep their texts.
void Lifelines::showPollChart() {
    for (int i = 0; i < 4; ++i)
        board_.setCount(pollColumn(i), static_cast<int>(s_.PollVotes[i + 1]));
    for (int i = 0; i < 4; ++i)
        board_.setVisible(percentLabel(i), true);
    board_.setVisible(Control::Imagraph, true);
}

void Lifelines::hidePollChart() {
    for (const Control column : {Control::Lblcola, Control::Lblcolb, Control::Lblcolc, Control::Lblcold})
        board_.setCount(column, 0);
    for (int i = 0; i < 4; ++i)
        board_.setVisible(percentLabel(i), false);
    board_.setVisible(Control::Imagraph, false);
}

} // namespace zenvara
