// The CPU the real program uses while a question waits for its answer: the
// game is started, sound is left on or switched off from the menu, and once
// the first question is up the process's CPU time over 10 s is printed.
#include "game/Game.h"
#include "ui/Program.h"
#include "ui/QtPlatform.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool soundOff = argc > 1 && std::strcmp(argv[1], "off") == 0;
    QApplication app(argc, argv);
    QTemporaryDir folder;
    zenvara::Program program;
    program.platform().setProgramFolderForTests(folder.path());
    double start = 0;
    QTimer::singleShot(100, [&] {
        if (soundOff)
            program.game().click(QStringLiteral("msoff"));
    });
    // The opening jingle's pause is 6400 ms; from 8 s on the first question waits.
    QTimer::singleShot(8000, [&] { start = cpuSeconds(); });
    QTimer::singleShot(18000, [&] {
        std::printf("sound %s: %.3f s CPU over 10 s of waiting for an answer (%.2f %%)\n",
                    soundOff ? "off" : "on", cpuSeconds() - start, (cpuSeconds() - start) / 10 * 100);
        std::fflush(stdout);
        std::_Exit(0);
    });
    QTimer::singleShot(0, [&] { program.run(); });
    return QApplication::exec();
}
