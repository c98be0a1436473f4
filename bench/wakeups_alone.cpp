// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The machine's own floor for the rest: a process without Qt that sleeps in
// poll() until each instant at which one of the credit labels' three timers
// (1000, 1250 and 1500 ms) fires, and does nothing else. What it uses is the
// price of being woken that often on this machine, before any event loop.
// Measured like measure_idle_cpu: CPU time and voluntary context switches
// over SECONDS seconds from START seconds on.
// Usage: wakeups_alone [START [SECONDS]]   (default 10 30)
#include "ProcessUsage.h"

#include <chrono>
#include <cstdlib>
#include <poll.h>

int main(int argc, char* argv[]) {
    const int startS = argc > 1 ? std::atoi(argv[1]) : 10;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 30;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point begin = Clock::now();
    const auto sleepUntil = [begin](long ms) {
        for (;;) {
            const long now =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begin).count();
            if (now >= ms)
                return;
            poll(nullptr, 0, int(ms - now));
        }
    };
    sleepUntil(startS * 1000L);
    const zenvara::bench::ProcessUsage start = zenvara::bench::processUsage();
    for (long ms = startS * 1000L + 1; ms <= (startS + seconds) * 1000L; ++ms)
        if (ms % 1000 == 0 || ms % 1250 == 0 || ms % 1500 == 0)
            sleepUntil(ms);
    zenvara::bench::printUsage("woken alone", startS, seconds, start, zenvara::bench::processUsage());
    return 0;
}
