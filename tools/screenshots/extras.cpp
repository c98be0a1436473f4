// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Screenshots of the information dialog, the menus, the reflection and the
// end of a game on the real windows: once the first question is up, the
// three pages of the dialog opened from the help menu; the options menu with
// its sound submenu open; the hidden spot clicked and the screen shot (the
// reflection below the board where a compositing manager runs, the message
// that it cannot run where none does); then question 1 answered right and,
// on question 2, the walk-away asked, taken and its winnings notice shot.
// Usage (on an X server with a window manager): zenvara_extra_screenshots FOLDER
// ZENVARA_ZOOM=2 in the environment draws the windows twice as large.
#include "game/Game.h"
#include "platform/QtPlatform.h"
#include "support/WindowsAccess.h"
#include "ui/Program.h"
#include "ui/Zoom.h"
#include "ui/windows/BoardWindow.h"
#include "ui/windows/InfoDialogWindow.h"
#include "ui/windows/Windows.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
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
    if (const auto zoom = zenvara::Zoom::parse(qEnvironmentVariable("ZENVARA_ZOOM")))
        program.windows().zoom().set(*zoom);
    const zenvara::GameState& s = program.state();
    const zenvara::BoardModel& m = program.model();
    zenvara::BoardWindow& board = program.windows().board();
    zenvara::InfoDialogWindow& help = zenvara::TestAccess<zenvara::GameWindows>::infoDialog(program.windows());
    const auto shoot = [&](const QString& name) {
        QGuiApplication::primaryScreen()->grabWindow(0).save(folder + u'/' + name + QStringLiteral(".png"));
    };
    const auto key = [](QWidget* target, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
    };
    const auto questionUp = [&] { return s.QuestionActive == 1 && s.InputOn == 1 && s.ChosenAnswer == 0; };
    const auto dialogUp = [&](zenvara::Control button) {
        return m[zenvara::Control::FrmMsgbox].visible && m[button].visible;
    };
    const auto always = [] { return true; };

    // The steps, each when its moment has come and some time after the one
    // before: a step may open a modal window that waits in a nested loop.
    struct Step {
        std::function<bool()> due;
        std::function<void()> act;
    };
    const Step steps[] = {
        {questionUp,
         [&] { board.findChild<QAction*>(controlName(zenvara::Control::minfo))->trigger(); }},
        {always,
         [&] {
             shoot(QStringLiteral("help-page-1"));
             help.findChild<QPushButton*>(controlName(zenvara::Control::CmdNext))->click();
         }},
        {always,
         [&] {
             shoot(QStringLiteral("help-page-2"));
             help.findChild<QPushButton*>(controlName(zenvara::Control::CmdNext))->click();
         }},
        {always,
         [&] {
             shoot(QStringLiteral("help-page-3"));
             help.close();
         }},
        {questionUp,
         [&] {
             auto* options = board.findChild<QMenu*>(controlName(zenvara::Control::moptions));
             board.menuBar()->setActiveAction(options->menuAction());
         }},
        // Down to the sound submenu, which the right-to-left menu opens with the left arrow.
        {always,
         [&] {
             auto* options = board.findChild<QMenu*>(controlName(zenvara::Control::moptions));
             auto* sound = board.findChild<QMenu*>(controlName(zenvara::Control::msound));
             options->setActiveAction(sound->menuAction());
             key(options, Qt::Key_Left);
         }},
        {always,
         [&] {
             shoot(QStringLiteral("menu-options-sound"));
             while (QWidget* popup = QApplication::activePopupWidget())
                 popup->close();
         }},
        {questionUp, [&] { program.game().click(zenvara::Control::Label4); }},
        {always, [] {}}, // a moment for the reflection or the message to appear
        {always,
         [&] {
             shoot(QStringLiteral("reflection"));
             if (QWidget* box = QApplication::activeModalWidget())
                 box->close();
         }},
        {questionUp,
         [&] {
             const zenvara::Control right = zenvara::answerPanel(s.CorrectAnswer.toInt());
             program.game().mouseMove(right);
             program.game().click(right);
         }},
        {[&] { return m[zenvara::Control::Imayes].visible; },
         [&] { program.game().click(zenvara::Control::Imayes); }},
        {[&] { return questionUp() && s.Level == 2; }, [&] { program.game().click(zenvara::Control::LblQuit); }},
        {[&] { return dialogUp(zenvara::Control::CmdYes); },
         [&] {
             shoot(QStringLiteral("walk-away-question"));
             program.game().click(zenvara::Control::CmdYes);
         }},
        {[&] { return dialogUp(zenvara::Control::CmdOK); },
         [&] {
             shoot(QStringLiteral("winnings-notice"));
             program.game().click(zenvara::Control::CmdOK);
         }},
        {[&] { return dialogUp(zenvara::Control::CmdYes); },
         [&] { program.game().click(zenvara::Control::CmdNo); }},
    };
    int next = 0;
    QTimer player;
    player.setInterval(700);
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (next >= int(std::size(steps)) || !steps[next].due())
            return;
        const int step = next++;
        QTimer::singleShot(0, &player, [&, step] { steps[step].act(); });
    });
    player.start();
    QTimer::singleShot(0, [&] {
        program.run();
        QApplication::quit();
    });
    return QApplication::exec();
}
