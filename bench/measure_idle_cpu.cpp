// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The CPU the real program uses while a question waits for its answer: the
// game is started, sound is left on or switched off from the menu, and from
// START seconds on (the first question is up at about 7 s, and its 13.85 s
// tune has ended at about 22 s) the process's CPU time and voluntary context
// switches, all threads together, are measured over SECONDS seconds.
// Usage: measure_idle_cpu on|off [START [SECONDS]]   (default 8 10)
#include "RestUsage.h"
#include "game/Game.h"
#include "platform/MemoryArenas.h"
#include "platform/QtPlatform.h"
#include "platform/WindowSystem.h"
#include "ui/Program.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[]) {
    const bool soundOff = argc > 1 && std::strcmp(argv[1], "off") == 0;
    const int startS = argc > 2 ? std::atoi(argv[2]) : 8;
    const int seconds = argc > 3 ? std::atoi(argv[3]) : 10;
    zenvara::shareOneMemoryArena();
    zenvara::chooseWindowPixelTransfer();
    QApplication app(argc, argv);
    QTemporaryDir folder;
    zenvara::Program program({}, zenvara::KeptPictures(), {.programFolder = folder.path()});
    QTimer::singleShot(100, [&] {
        if (soundOff)
            program.game().click(zenvara::Control::msoff);
    });
    zenvara::bench::measureRestThenExit(soundOff ? "sound off" : "sound on", startS, seconds);
    QTimer::singleShot(0, [&] { program.run(); });
    return QApplication::exec();
}
