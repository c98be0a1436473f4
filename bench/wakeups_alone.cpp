// The machine's own floor for the rest: a process without Qt that sleeps in
// poll() until each instant at which one of the credit labels' three timers
// (1000, 1250 and 1500 ms) fires, and does nothing else. What it uses is the
// price of being woken that often on this machine, before any event loop.
// Measured like measure_idle_cpu: CPU time and voluntary context switches
// over SECONDS seconds from START seconds on.
// Usage: wakeups_alone [START [SECONDS]]   (default 10 30)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/resource.h>

namespace {

struct Usage {
    double cpuMs;
    long voluntarySwitches;
};

Usage usage() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return {(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3,
            u.ru_nvcsw};
}

} // namespace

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
    const Usage start = usage();
    for (long ms = startS * 1000L + 1; ms <= (startS + seconds) * 1000L; ++ms)
        if (ms % 1000 == 0 || ms % 1250 == 0 || ms % 1500 == 0)
            sleepUntil(ms);
    const Usage end = usage();
    std::printf(
        "woken alone, %d-%d s: %.1f ms CPU over %d s, %ld voluntary context switches (%.2f a second)\n",
        startS, startS + seconds, end.cpuMs - start.cpuMs, seconds,
        end.voluntarySwitches - start.voluntarySwitches,
        double(end.voluntarySwitches - start.voluntarySwitches) / seconds);
    return 0;
}
