// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Screenshots of the information dialog and the reflection on the real
// windows: once the first question is up, the three pages of the dialog
// opened from the help menu, then the hidden spot is clicked and the screen
// is shot: the reflection below the board where a compositing manager runs,
// the message that it cannot run where none does.
// Usage (on an X server with a window manager): zenvara_extra_screenshots FOLDER
#include "game/Game.h"
#include "platform/QtPlatform.h"
#include "support/WindowsAccess.h"
#include "ui/Program.h"
#include "ui/windows/BoardWindow.h"
#include "ui/windows/InfoDialogWindow.h"
#include "ui/windows/Windows.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    QApplication::setLayoutDirection(Qt::RightToLeft); // as the program reads
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    QTemporaryDir programFolder;
    zenvara::Program program({}, zenvara::KeptPictures(),
                             {.timeScale = 0.1, .programFolder = programFolder.path(), .endProcess = [] {}});
    zenvara::InfoDialogWindow& help =
        zenvara::TestAccess<zenvara::GameWindows>::infoDialog(program.windows());
    const auto shoot = [&](const QString& name) {
        QGuiApplication::primaryScreen()->grabWindow(0).save(folder + u'/' + name + QStringLiteral(".png"));
    };

    // The steps, each from its own event some time after the one before: a
    // step may open a modal window that waits in a nested loop.
    const std::function<void()> steps[] = {
        [&] {
            program.windows().board().findChild<QAction*>(controlName(zenvara::Control::minfo))->trigger();
        },
        [&] {
            shoot(QStringLiteral("help-page-1"));
            help.findChild<QPushButton*>(controlName(zenvara::Control::CmdNext))->click();
        },
        [&] {
            shoot(QStringLiteral("help-page-2"));
            help.findChild<QPushButton*>(controlName(zenvara::Control::CmdNext))->click();
        },
        [&] {
            shoot(QStringLiteral("help-page-3"));
            help.close();
        },
        [&] { program.game().click(zenvara::Control::Label4); },
        [] {}, // a moment for the reflection or the message to appear
        [&] {
            shoot(QStringLiteral("reflection"));
            if (QWidget* box = QApplication::activeModalWidget())
                box->close();
        },
        [&] { program.game().click(zenvara::Control::mexit); },
        [&] { program.game().click(zenvara::Control::CmdYes); },
    };
    int next = 0;
    QTimer player;
    player.setInterval(700);
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (program.state().QuestionActive != 1 || next >= int(std::size(steps)))
            return;
        const int step = next++;
        QTimer::singleShot(0, &player, [&, step] { steps[step](); });
    });
    player.start();
    QTimer::singleShot(0, [&] {
        program.run();
        QApplication::quit();
    });
    return QApplication::exec();
}
