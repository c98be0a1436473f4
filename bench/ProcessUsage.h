// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdio>
#include <sys/resource.h>

namespace zenvara::bench {

// The process's CPU time and voluntary context switches so far, all threads together.
struct ProcessUsage {
    double cpuSeconds;
    long voluntarySwitches;
};

inline ProcessUsage processUsage() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return {u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6,
            u.ru_nvcsw};
}

// Prints what the process used between `start` and `end`, from `startS` for
// `seconds` seconds, after `what`.
inline void printUsage(const char* what, int startS, int seconds, ProcessUsage start, ProcessUsage end) {
    const double cpu = end.cpuSeconds - start.cpuSeconds;
    const long switches = end.voluntarySwitches - start.voluntarySwitches;
    std::printf(
        "%s, %d-%d s: %.1f ms CPU over %d s (%.2f %%), %ld voluntary context switches (%.2f a second)\n",
        what, startS, startS + seconds, cpu * 1000, seconds, cpu / seconds * 100, switches,
        double(switches) / seconds);
    std::fflush(stdout);
}

} // namespace zenvara::bench
