// The floor for the rest: the credit labels' three colour timers (1000, 1250
// and 1500 ms) running in an empty Qt Widgets window of the board's size,
// doing nothing when they fire. What it uses is the cost of waking up for
// them alone, which no painting of the game can go below. Measured like
// measure_idle_cpu: CPU time and voluntary context switches over SECONDS
// seconds from START seconds on.
// Usage: timers_window [START [SECONDS]]   (default 10 30)
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

struct Usage {
    double cpuSeconds;
    long voluntarySwitches;
};

Usage usage() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return {u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6,
            u.ru_nvcsw};
}

} // namespace

int main(int argc, char* argv[]) {
    const int startS = argc > 1 ? std::atoi(argv[1]) : 10;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 30;
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(619, 499);
    window.show();
    for (const int interval : {1000, 1250, 1500}) {
        auto* timer = new QTimer(&window);
        QObject::connect(timer, &QTimer::timeout, [] {});
        timer->start(interval);
    }
    Usage start{};
    QTimer::singleShot(startS * 1000, [&] { start = usage(); });
    QTimer::singleShot((startS + seconds) * 1000, [&] {
        const Usage end = usage();
        const double cpu = end.cpuSeconds - start.cpuSeconds;
        const long switches = end.voluntarySwitches - start.voluntarySwitches;
        std::printf("three timers alone, %d-%d s: %.1f ms CPU over %d s (%.2f %%), %ld voluntary context "
                    "switches (%.2f a second)\n",
                    startS, startS + seconds, cpu * 1000, seconds, cpu / seconds * 100, switches,
                    double(switches) / seconds);
        std::fflush(stdout);
        std::_Exit(0);
    });
    return QApplication::exec();
}
