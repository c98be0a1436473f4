// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ProcessUsage.h"

#include <QTimer>
#include <cstdlib>

namespace zenvara::bench {

// From `startS` seconds after the event loop starts, measures the process's
// CPU time and voluntary context switches, all threads together, over
// `seconds` seconds; then prints them after `what` and ends the process.
inline void measureRestThenExit(const char* what, int startS, int seconds) {
    static ProcessUsage start{};
    QTimer::singleShot(startS * 1000, [] { start = processUsage(); });
    QTimer::singleShot((startS + seconds) * 1000, [=] {
        printUsage(what, startS, seconds, start, processUsage());
        std::_Exit(0);
    });
}

} // namespace zenvara::bench
