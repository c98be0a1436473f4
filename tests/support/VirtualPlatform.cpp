// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/VirtualPlatform.h"

#include <limits>
#include <optional>

namespace zenvara::test {

// Runs waits on a virtual clock: each round fires the due timers, gives the player a turn and
// tests the condition, and time jumps to the nearest due timer only when nothing else happened.
// Waits can nest, because a timer handler or the player may wait again; every level shares the
// same clock, timers and end flag.
void VirtualPlatform::waitUntil(const std::function<bool()>& done) {
    if (ended_)
        return;
    ++depth_;
    deepestWait_ = std::max(deepestWait_, depth_);
    // A player that keeps acting without the clock moving is a broken script.
    int actionsThisInstant = 0;
    for (;;) {
        const bool acted = processEvents();
        if (ended_ || done())
            break;
        // An action may have started timers or opened something new, so the round repeats at the
        // same instant before time moves.
        if (acted) {
            if (++actionsThisInstant > 10000)
                throw std::runtime_error("the player acts without end at one instant");
            continue;
        }
        actionsThisInstant = 0;
        qint64 next = std::numeric_limits<qint64>::max();
        for (const Running& timer : timers_)
            next = std::min(next, timer.due);
        // No timer is running and the player did nothing, so no later round could differ.
        if (next == std::numeric_limits<qint64>::max())
            throw std::runtime_error("the game waits for something that can never happen");
        if (next > timeLimit_)
            throw std::runtime_error("the game is still waiting at the time limit");
        now_ = std::max(now_, next);
    }
    --depth_;
}

bool VirtualPlatform::processEvents() {
    fireDueTimers();
    if (ended_ || !player_)
        return false;
    const bool acted = player_();
    if (acted && afterEvent_ && !ended_)
        afterEvent_();
    return acted;
}

void VirtualPlatform::fireDueTimers() {
    // A tick may start, stop or re-time timers and may itself wait, which
    // moves the clock on; each due timer is looked up afresh.
    for (;;) {
        std::optional<Timer> dueTimer;
        qint64 earliest = std::numeric_limits<qint64>::max();
        for (auto it = timers_.cbegin(); it != timers_.cend(); ++it) {
            // The strict comparison gives timers due at the same moment to the first in key order.
            if (it->due <= now_ && it->due < earliest) {
                earliest = it->due;
                dueTimer = it.key();
            }
        }
        if (!dueTimer || ended_)
            return;
        Running& timer = timers_[*dueTimer];
        // Set before the handler runs, so a stop or restart made there stands and a nested wait
        // does not repeat this tick. It counts from now, not from the missed time: due at 200,
        // interval 100, fired at 250, next at 350.
        timer.due = now_ + timer.interval;
        if (timerHandler_)
            timerHandler_(*dueTimer);
        if (afterEvent_ && !ended_)
            afterEvent_();
    }
}

void VirtualPlatform::startTimer(Timer timer, int intervalMs) {
    // Starting a running timer replaces its interval and counts afresh from now.
    timers_[timer] = Running{intervalMs, now_ + intervalMs};
}

int VirtualPlatform::standardMessageBox(const QString& text, const QString& caption, int style) {
    messageBoxes.append({text, caption, style});
    return messageBoxResult;
}

} // namespace zenvara::test
