// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/BoardModel.h"
#include "game/GameState.h"
#include "game/SoundOptions.h"
#include "game/Wait.h"

namespace zenvara {

// The information dialog FrmHelp: three pages about the program, turned
// with its previous and next buttons; HelpPage is the page shown.
class InfoDialog {
public:
    InfoDialog(GameState& state, BoardModel& board, SoundOptions& sound, Wait& wait)
        : s_(state), board_(board), sound_(sound), wait_(wait) {}

    void menuClick();
    void activate();
    void nextClick();
    void previousClick();

private:
    void Display_Help();

    GameState& s_;
    BoardModel& board_;
    SoundOptions& sound_;
    Wait& wait_;
};

} // namespace zenvara
