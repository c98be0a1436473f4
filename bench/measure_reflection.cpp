// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reflection on the real window: the board is shown, the reflection is
// started, and two figures are printed: the time of a whole frame (capture,
// render and the popup's repaint), as the median and the 90th percentile over
// 200 frames, and the CPU the process uses over 10 s while the reflection runs.
// Run it on an X server with a compositing manager (see bench/measure.sh).
#include "game/Game.h"
#include "platform/QtPlatform.h"
#include "ui/Program.h"
#include "ui/windows/Reflection.h"
#include "ui/windows/Windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <vector>

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTemporaryDir folder;
    zenvara::Program program({}, zenvara::KeptPictures(), {.programFolder = folder.path()});
    QTimer::singleShot(0, [&] { program.run(); });
    // Once the first question waits (after the 6400 ms opening), with sound off.
    QTimer::singleShot(100, [&] { program.game().click(zenvara::Control::msoff); });
    double start = 0;
    QTimer::singleShot(8000, [&] {
        program.game().click(zenvara::Control::Label4);
        zenvara::Reflection& reflection = program.windows().reflection();
        if (!reflection.window()) {
            std::printf("the reflection could not start here\n");
            std::_Exit(1);
        }
        std::vector<double> ms;
        for (int i = 0; i < 200; ++i) {
            QElapsedTimer frame;
            frame.start();
            reflection.Update_Reflection();
            ms.push_back(frame.nsecsElapsed() / 1e6);
        }
        std::sort(ms.begin(), ms.end());
        std::printf("whole frame: median %.3f ms, 90th percentile %.3f ms over 200 frames\n", ms[100],
                    ms[180]);
        std::fflush(stdout);
        start = cpuSeconds();
    });
    QTimer::singleShot(18500, [&] {
        std::printf("reflection running: %.3f s CPU over 10 s (%.2f %%)\n", cpuSeconds() - start,
                    (cpuSeconds() - start) / 10 * 100);
        std::fflush(stdout);
        std::_Exit(0);
    });
    return QApplication::exec();
}
