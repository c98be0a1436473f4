// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The peak memory of the real program through one whole game: the windows
// are shown on the X server, every question is answered right (with the
// final-answer prompt and the backdrop of the won game), the offer of a new
// game is declined once it has been on screen for a second (so the backdrop
// has surely been painted), and the process's peak resident set size is
// printed.
// The game's pauses run ten times as fast; what is drawn and held is the same.
#include "game/Game.h"
#include "platform/MemoryArenas.h"
#include "platform/QtPlatform.h"
#include "platform/WindowSystem.h"
#include "ui/Program.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char* argv[]) {
    zenvara::shareOneMemoryArena();
    zenvara::chooseWindowPixelTransfer();
    QApplication app(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QTemporaryDir folder;
    zenvara::Program program({}, zenvara::KeptPictures(),
                             {.timeScale = 0.1, .programFolder = folder.path(), .endProcess = [] {}});
    const zenvara::GameState& s = program.state();
    const zenvara::BoardModel& m = program.model();

    // Each move runs from its own event, so a click whose handler waits in a
    // nested loop does not hold up the next move.
    QTimer player;
    player.setInterval(100);
    int offerShown = 0; // player ticks
    QObject::connect(&player, &QTimer::timeout, [&] {
        QTimer::singleShot(0, &player, [&] {
            zenvara::Game& game = program.game();
            if (m[zenvara::Control::FrmMsgbox].visible) {
                if (++offerShown > 10)
                    game.click(zenvara::Control::CmdNo);
            } else if (m[zenvara::Control::Imayes].visible)
                game.click(zenvara::Control::Imayes);
            else if (s.QuestionActive == 1 && s.ChosenAnswer == 0)
                game.click(zenvara::answerPanel(s.CorrectAnswer.toInt()));
        });
    });
    player.start();
    QTimer::singleShot(0, [&] {
        program.run();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("whole won game: level reached %d, peak RSS %.1f MB\n", s.Level,
                    usage.ru_maxrss / 1024.0);
        std::fflush(stdout);
        std::_Exit(0);
    });
    return QApplication::exec();
}
