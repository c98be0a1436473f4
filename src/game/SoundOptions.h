// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/BoardModel.h"
#include "game/GameState.h"
#include "game/Platform.h"

namespace zenvara {

// Every sound request of the game, and the sound menu: sound on or off and
// the tune that plays under a question, whose items keep still around a jingle.
class SoundOptions {
public:
    SoundOptions(GameState& state, BoardModel& board, Platform& platform)
        : s_(state), board_(board), platform_(platform) {}

    void Play_Sound(int number);
    void playTune();
    // The tune items are taken out of use; returns which one to give back.
    int keepTuneItemsStill();
    void giveTuneItemsBack(int remembered);
    // The end of a lifeline's sound.
    void tuneCutByPathRequest();

    // The menu items.
    void soundOnClick();
    void soundOffClick();
    void tuneClick(int tune);

private:
    GameState& s_;
    BoardModel& board_;
    Platform& platform_;
};

} // namespace zenvara
