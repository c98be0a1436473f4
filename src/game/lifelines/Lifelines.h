// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/BoardModel.h"
#include "game/GameState.h"
#include "game/Platform.h"
#include "game/Random.h"
#include "game/SoundOptions.h"
#include "game/Wait.h"

namespace zenvara {

// The three lifelines: the fifty-fifty (FiftyFifty.cpp), the call to a friend
// (FriendCall.cpp) and the audience poll (AudiencePoll.cpp), started alike
// from one table (Lifelines.cpp), with their icons, the friend's panel and
// the poll's chart.
class Lifelines {
public:
    Lifelines(GameState& state, BoardModel& board, Platform& platform, Random& random, SoundOptions& sound,
              Wait& wait)
        : s_(state), board_(board), platform_(platform), random_(random), sound_(sound), wait_(wait) {}

    static bool isIcon(Control control);
    // A click on a lifeline's icon.
    void click(Control icon);
    // The pointer over a lifeline's icon.
    void hover(Control icon);
    // Every icon back to its resting or spent picture.
    void restIcons();

    void showPollChart();
    void hidePollChart();
    void hideFriendPanel();

private:
    // Each lifeline: its icon, flags, first steps and own steps (Lifelines.cpp).
    struct Lifeline;
    static const Lifeline Table[3];

    bool mayStart(const Lifeline& lifeline) const;
    int begin(const Lifeline& lifeline);
    void runFiftyFifty(int tuneItems);
    void runFriendCall(int tuneItems);
    void runAudiencePoll(int tuneItems);

    GameState& s_;
    BoardModel& board_;
    Platform& platform_;
    Random& random_;
    SoundOptions& sound_;
    Wait& wait_;
};

} // namespace zenvara
