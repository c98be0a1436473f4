// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard on a real X server managed by openbox (run through
// with_openbox.sh), keys sent as a player's through XTEST: after any use of
// the menus the board's keys reach the board again; a declined answer loses
// its highlight; and every dialog of a game, each time it is shown, is the
// active window with its first button focused, so that Enter presses it.

#include "game/Pictures.h"
#include "platform/QtPlatform.h"
#include "platform/X11Connection.h"
#include "support/TestPlatform.h"
#include "support/WindowsAccess.h"
#include "ui/Program.h"
#include "ui/WindowsFixture.h"
#include "ui/windows/BoardWindow.h"
#include "ui/windows/DialogActivation.h"
#include "ui/windows/MessageDialogWindow.h"
#include "ui/windows/Windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

using namespace zenvara;

namespace {

// Keys as the X server's keyboard types them, to whichever window has the focus.
bool typeKeys(const QStringList& keys) {
    return QProcess::execute(
               QStringLiteral("xdotool"),
               QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("150")} + keys) ==
           0;
}

// The window the window manager holds active.
xcb_window_t activeXWindow() {
    xcb_connection_t* connection = x11Connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, root,
                                                x11Atom(connection, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0,
                                                1),
                               nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return XCB_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

// The window manager, the X server's keyboard and the widgets agree.
bool activeEverywhere(QWidget& window) {
    return window.isActiveWindow() && window.windowHandle() &&
           activeXWindow() == xcb_window_t(window.windowHandle()->winId()) &&
           DialogActivation::holdsTheKeyboard(window);
}

} // namespace

class X11KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is missing");
    }

    // Whatever way the menus were used and left, Escape reaches the board
    // again: here it says No at the final-answer prompt.
    void menusLeaveTheKeysToTheBoard_data() {
        QTest::addColumn<QStringList>("menuKeys");
        QTest::newRow("F10, Escape twice") << QStringList{"F10", "Escape", "Escape"};
        QTest::newRow("F10, across, Escape twice") << QStringList{"F10", "Left", "Escape", "Escape"};
        QTest::newRow("F10 twice, Escape twice") << QStringList{"F10", "Escape", "F10", "Escape", "Escape"};
        QTest::newRow("Alt alone, Escape") << QStringList{"Alt_L", "Escape"};
    }
    void menusLeaveTheKeysToTheBoard() {
        QFETCH(QStringList, menuKeys);
        test::WindowsFixture f;
        BoardWindow& board = f.windows.board();
        f.board.setVisible(Control::FrmBoard2, true);
        QVERIFY(QTest::qWaitForWindowActive(&board));
        QTRY_VERIFY(activeEverywhere(board));
        f.board.setVisible(Control::Imayes, true);
        f.board.setVisible(Control::Imano, true);
        QVERIFY(typeKeys(menuKeys));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTRY_VERIFY(!board.menuBar()->activeAction());
        QCOMPARE(f.state.ConfirmDone, qint16(0));
        QVERIFY(typeKeys({QStringLiteral("Escape")}));
        QTRY_COMPARE(f.state.ConfirmDone, qint16(1));
        QCOMPARE(f.state.ConfirmYes, qint16(0));
    }

    // Whole games by keys on the real windows, on a clock fifty times as
    // fast: at the first question the menus are opened and left, a wrong
    // answer is declined at the prompt and the right one taken; at the second
    // the player walks away; the walk-away question, the winnings notice and
    // the new-game question follow each other at once. Every dialog shown is
    // active with its first button focused; Enter presses it.
    void gamesByKeysOnTheRealWindows() {
        QTemporaryDir folder;
        bool ended = false;
        Program program({}, KeptPictures(), testPlatform(folder.path(), ended, 0.02));
        const GameState& s = program.state();
        const BoardModel& model = program.model();
        MessageDialogWindow& dialog = TestAccess<GameWindows>::messageDialog(program.windows());
        constexpr int Rounds = 4;

        int shows = 0;
        struct Filter : QObject {
            std::function<void()> onShow;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Show)
                    onShow();
                return false;
            }
        } showCounter;
        showCounter.onShow = [&] { ++shows; };
        dialog.installEventFilter(&showCounter);

        const auto lit = [&](int answer) {
            const Control panel = answerPanel(answer);
            return model[panel].picture == pictureOf(panel, Look::Lit);
        };
        const auto promptUp = [&] { return model[Control::Imayes].visible; };
        const auto questionOpen = [&] {
            return s.QuestionActive == 1 && s.InputOn == 1 && s.ChosenAnswer == 0 && !promptUp() &&
                   !dialog.isVisible() && model[Control::Lbla].visible;
        };
        int round = 0, handledShows = 0, activeShows = 0, declinedLit = 0, declinedCleared = 0;
        QStringList steps;
        QElapsedTimer shownFor;
        enum class Step { Menus, Declined, Right, Confirm, WalkAway, Dialog } step = Step::Menus;
        int wrong = 0;

        QTimer player;
        player.setInterval(20);
        connect(&player, &QTimer::timeout, [&] {
            if (dialog.isVisible() && shows > handledShows) {
                if (!shownFor.isValid())
                    shownFor.start();
                auto* first = dialog.findChild<QPushButton*>(
                    model[Control::CmdYes].visible ? QStringLiteral("CmdYes") : QStringLiteral("CmdOK"));
                const bool ready = activeEverywhere(dialog) && dialog.focusWidget() == first;
                if (!ready && shownFor.elapsed() < 5000)
                    return;
                shownFor.invalidate();
                handledShows = shows;
                activeShows += ready ? 1 : 0;
                const bool newGameQuestion = s.MsgText.contains(QStringLiteral("من جديد"));
                const bool last = newGameQuestion && ++round == Rounds;
                steps.append(first->objectName() + (last ? " Escape" : " Enter"));
                typeKeys({last ? QStringLiteral("Escape") : QStringLiteral("Return")});
                step = Step::Menus;
                return;
            }
            switch (step) {
            case Step::Menus:
                if (!questionOpen() || s.Level != 1)
                    return;
                wrong = s.CorrectAnswer.toInt() % 4 + 1;
                typeKeys({"F10", "Escape", "Escape", QString::number(wrong)});
                step = Step::Declined;
                return;
            case Step::Declined:
                if (!promptUp())
                    return;
                declinedLit += lit(wrong) ? 1 : 0;
                typeKeys({QStringLiteral("Escape")});
                step = Step::Right;
                return;
            case Step::Right:
                if (!questionOpen())
                    return;
                declinedCleared += lit(wrong) ? 0 : 1;
                typeKeys({s.CorrectAnswer});
                step = Step::Confirm;
                return;
            case Step::Confirm:
                if (!promptUp())
                    return;
                typeKeys({QStringLiteral("Return")});
                step = Step::WalkAway;
                return;
            case Step::WalkAway:
                if (!questionOpen() || s.Level != 2)
                    return;
                typeKeys({QStringLiteral("F5")});
                step = Step::Dialog;
                return;
            case Step::Dialog:
                return;
            }
        });
        QTimer::singleShot(0, [&] { player.start(); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] { qFatal("the games by keys did not end within 90 s"); });
        watchdog.start(90000);
        program.run();
        player.stop();
        qInfo("dialogs shown %d, active with the first button focused %d; declined answers lit at the "
              "prompt %d, cleared after it %d",
              handledShows, activeShows, declinedLit, declinedCleared);
        QVERIFY2(watchdog.isActive(), qPrintable(QStringLiteral("stalled after: ") + steps.join(", ")));
        QCOMPARE(round, Rounds);
        QCOMPARE(handledShows, 3 * Rounds);
        QCOMPARE(activeShows, handledShows);
        QCOMPARE(declinedLit, Rounds);
        QCOMPARE(declinedCleared, Rounds);
    }
};

QTEST_MAIN(X11KeyboardTest)
#include "tst_x11keyboard.moc"
