#pragma once

#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace zenvara::bench {

// From `startS` seconds after the event loop starts, measures the process's
// CPU time and voluntary context switches, all threads together, over
// `seconds` seconds; then prints them after `what` and ends the process.
inline void measureRestThenExit(const char* what, int startS, int seconds) {
    struct Usage {
        double cpuSeconds;
        long voluntarySwitches;
    };
    const auto usage = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return Usage{u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6,
                     u.ru_nvcsw};
    };
    static Usage start{};
    QTimer::singleShot(startS * 1000, [usage] { start = usage(); });
    QTimer::singleShot((startS + seconds) * 1000, [=] {
        const Usage end = usage();
        const double cpu = end.cpuSeconds - start.cpuSeconds;
        const long switches = end.voluntarySwitches - start.voluntarySwitches;
        std::printf(
            "%s, %d-%d s: %.1f ms CPU over %d s (%.2f %%), %ld voluntary context switches (%.2f a second)\n",
            what, startS, startS + seconds, cpu * 1000, seconds, cpu / seconds * 100, switches,
            double(switches) / seconds);
        std::fflush(stdout);
        std::_Exit(0);
    });
}

} // namespace zenvara::bench
