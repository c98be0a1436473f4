// The CPU the real program uses while a question waits for its answer: the
// game is started, sound is left on or switched off from the menu, and from
// START seconds on (the first question is up at about 7 s, and its 13.85 s
// tune has ended at about 22 s) the process's CPU time and voluntary context
// switches, all threads together, are measured over SECONDS seconds.
// Usage: measure_idle_cpu on|off [START [SECONDS]]   (default 8 10)
#include "game/Game.h"
#include "ui/MemoryArenas.h"
#include "ui/Program.h"
#include "ui/QtPlatform.h"
#include "ui/WindowSystem.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
    const bool soundOff = argc > 1 && std::strcmp(argv[1], "off") == 0;
    const int startS = argc > 2 ? std::atoi(argv[2]) : 8;
    const int seconds = argc > 3 ? std::atoi(argv[3]) : 10;
    zenvara::shareOneMemoryArena();
    zenvara::chooseWindowPixelTransfer();
    QApplication app(argc, argv);
    QTemporaryDir folder;
    zenvara::Program program;
    program.platform().setProgramFolderForTests(folder.path());
    Usage start{};
    QTimer::singleShot(100, [&] {
        if (soundOff)
            program.game().click(QStringLiteral("msoff"));
    });
    QTimer::singleShot(startS * 1000, [&] { start = usage(); });
    QTimer::singleShot((startS + seconds) * 1000, [&] {
        const Usage end = usage();
        const double cpu = end.cpuSeconds - start.cpuSeconds;
        const long switches = end.voluntarySwitches - start.voluntarySwitches;
        std::printf("sound %s, %d-%d s: %.1f ms CPU over %d s (%.2f %%), %ld voluntary context switches "
                    "(%.2f a second)\n",
                    soundOff ? "off" : "on", startS, startS + seconds, cpu * 1000, seconds,
                    cpu / seconds * 100, switches, double(switches) / seconds);
        std::fflush(stdout);
        std::_Exit(0);
    });
    QTimer::singleShot(0, [&] { program.run(); });
    return QApplication::exec();
}
