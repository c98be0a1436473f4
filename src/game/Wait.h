// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameState.h"
#include "game/Platform.h"

#include <functional>

namespace zenvara {

// How the game is being left: a wait that sees anything but None returns at
// once, and every step after it returns too, down to the game loop.
enum class Unwind { None, NewGame, Exit };

// The two timers that pause the game, each with the flag its tick sets.
struct PauseTimer {
    Timer timer;
    bool GameState::*done;
};

// The game's waits. Each runs the platform's event loop until its condition
// holds or the game is being left, and returns false in the second case, so
// the step that waited returns at once.
class Wait {
public:
    static constexpr PauseTimer Tmr001{Timer::Tmr001, &GameState::Tmr001Done};
    static constexpr PauseTimer Tmr002{Timer::Tmr002, &GameState::Tmr002Done};

    Wait(GameState& state, Platform& platform) : s_(state), platform_(platform) {}

    bool until(const std::function<bool()>& done);
    // Starts the timer and waits for its tick.
    bool pause(const PauseTimer& timer, int ms);

    Unwind unwind() const { return unwind_; }
    bool leaving() const { return unwind_ != Unwind::None; }
    void setUnwind(Unwind how) { unwind_ = how; }

private:
    GameState& s_;
    Platform& platform_;
    Unwind unwind_ = Unwind::None;
};

} // namespace zenvara
