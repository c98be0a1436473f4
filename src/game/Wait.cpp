// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Wait.h"

namespace zenvara {

bool Wait::until(const std::function<bool()>& done) {
    platform_.waitUntil([&] { return leaving() || done(); });
    // Leaving wins even when `done` holds too.
    return !leaving();
}

bool Wait::pause(const PauseTimer& timer, int ms) {
    bool& doneFlag = s_.*timer.done;
    // Cleared before the timer starts: a flag still set from an earlier pause would end this one
    // at once.
    doneFlag = false;
    platform_.startTimer(timer.timer, ms);
    return until([&] { return doneFlag; });
}

} // namespace zenvara
