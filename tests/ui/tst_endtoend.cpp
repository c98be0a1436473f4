// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestPlatform.h"
#include "support/WindowsAccess.h"
#include "ui/Program.h"
#include "ui/windows/BoardWindow.h"
#include "ui/windows/MessageDialogWindow.h"
#include "ui/windows/Windows.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace zenvara;

// Whole games on the real windows, played by mouse clicks on a clock that
// runs fifty times as fast.
class EndToEndTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test function, so no test sees the
    // files or game state of another.
    void init();
    void cleanup();
    void loseAtQuestionThreeByClicks();
    void walkAwayThenLeaveThroughTheMenu();

private:
    // Plays until the program ends; `act` is called every few milliseconds
    // and clicks what the board shows.
    void play(const std::function<void()>& act);
    QWidget* control(Control name);
    void clickControl(Control name);
    void clickDialogButton(Control name);
    bool dialogShows(Control button);

    // Declared before program_ so that it is destroyed after it; the program's data path lies in
    // this folder.
    std::unique_ptr<QTemporaryDir> folder_;
    // Handed to testPlatform() in init(); play() checks after the run that it has become true.
    bool ended_ = false;
    std::unique_ptr<Program> program_;
};

void EndToEndTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    ended_ = false;
    // The factor 0.02 is 1/50, the fiftyfold speed of the clock.
    program_ = std::make_unique<Program>(QuestionSource(), KeptPictures(),
                                         testPlatform(folder_->path(), ended_, 0.02));
}

void EndToEndTest::cleanup() {
    // The program goes first, while its folder still exists.
    program_.reset();
    folder_.reset();
}

void EndToEndTest::play(const std::function<void()>& act) {
    // The click runs from its own event, not inside the player's tick: a
    // handler may wait in a nested loop, and a timer does not tick again
    // while its own handler is still running.
    QTimer player;
    // Keeps at most one call waiting, however many 5 ms ticks pass before it starts.
    bool clickPending = false;
    player.setInterval(5);
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (clickPending)
            return;
        clickPending = true;
        // With &player as context, a call still waiting when play() returns is dropped and cannot
        // touch the dead locals.
        QTimer::singleShot(0, &player, [&] {
            // Cleared before act(), not after: if a click opens a dialog that waits in a nested
            // loop, later ticks must be able to schedule the click that closes it.
            clickPending = false;
            act();
        });
    });
    player.start();
    program_->run();
    QVERIFY(ended_);
}

QWidget* EndToEndTest::control(Control name) {
    return program_->windows().board().findChild<QWidget*>(controlName(name));
}

void EndToEndTest::clickControl(Control name) {
    QWidget* widget = control(name);
    // A failed check returns from this function at once, so a null or hidden widget is never
    // clicked.
    QVERIFY2(widget && widget->isVisible(), qPrintable(controlName(name)));
    QTest::mouseClick(widget, Qt::LeftButton);
}

bool EndToEndTest::dialogShows(Control button) {
    auto* widget =
        TestAccess<GameWindows>::messageDialog(program_->windows()).findChild<QWidget*>(controlName(button));
    return TestAccess<GameWindows>::messageDialog(program_->windows()).isVisible() && widget &&
           widget->isVisible();
}

// Looks up the button without a check, so callers ask dialogShows() first.
void EndToEndTest::clickDialogButton(Control name) {
    QTest::mouseClick(
        TestAccess<GameWindows>::messageDialog(program_->windows()).findChild<QWidget*>(controlName(name)),
        Qt::LeftButton);
}

void EndToEndTest::loseAtQuestionThreeByClicks() {
    const GameState& s = program_->state();
    QStringList notices;
    play([&] {
        // Dialogs come before the board, so an open one is answered before any label beneath it is
        // clicked.
        if (dialogShows(Control::CmdOK)) {
            notices.append(program_->model()[Control::Lblmsg].text);
            clickDialogButton(Control::CmdOK);
        } else if (dialogShows(Control::CmdNo)) {
            clickDialogButton(Control::CmdNo);
        } else if (control(Control::Imayes)->isVisible()) {
            // ChosenAnswer must still be 0, or later ticks would click again on a question already
            // answered.
            clickControl(Control::Imayes);
        } else if (s.QuestionActive == 1 && s.ChosenAnswer == 0 && control(Control::Lbla)->isVisible()) {
            const int correct = s.CorrectAnswer.toInt();
            // Right at levels 1 and 2, wrong from 3 on: correct % 4 + 1 turns 2 into 3 and 4 into
            // 1, so it stays within 1 to 4 and never equals the correct one.
            const int answer = s.Level < 3 ? correct : correct % 4 + 1;
            clickControl(answerLabel(answer));
        }
    });
    QCOMPARE(s.Level, qint16(3));
    // Comparing the whole list also proves that exactly one OK dialog appeared.
    QCOMPARE(notices, QStringList{QStringLiteral(" لا شيء  ")});
    QVERIFY(QFile::exists(s.DataPath));
    QVERIFY(s.DataPath.startsWith(folder_->path()));
}

void EndToEndTest::walkAwayThenLeaveThroughTheMenu() {
    const GameState& s = program_->state();
    bool walkedAway = false;
    bool exitChosen = false;
    play([&] {
        if (dialogShows(Control::CmdOK)) {
            clickDialogButton(Control::CmdOK);
        } else if (dialogShows(Control::CmdYes)) {
            // Yes to walking away, to playing again and to leaving.
            clickDialogButton(Control::CmdYes);
        } else if (control(Control::Imayes)->isVisible()) {
            clickControl(Control::Imayes);
        } else if (s.QuestionActive == 1 && s.ChosenAnswer == 0 && control(Control::Lbla)->isVisible()) {
            if (s.Level == 3 && !walkedAway) {
                // Set before the click, because act() may run again while the click's handler is
                // still waiting.
                walkedAway = true;
                clickControl(Control::LblQuit);
            } else if (walkedAway && !exitChosen) {
                // Reached at the first open question after walking away, which is in the next
                // game.
                exitChosen = true;
                program_->windows().board().findChild<QAction*>(controlName(Control::mexit))->trigger();
            } else {
                clickControl(answerPanel(s.CorrectAnswer.toInt()));
            }
        }
    });
    QVERIFY(walkedAway && exitChosen);
    // Two right answers came before the walk at level 3; the sum is still there although Level is
    // back at 1.
    QCOMPARE(s.Winnings, QStringLiteral("200 جنيه"));
    QCOMPARE(s.Level, qint16(1)); // left at the first question of the next game
    QFile file(s.DataPath);
    // Opened without QIODevice::Text, which would turn each "\r\n" into "\n" on reading and make
    // the count 0.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count("\r\n"), 45);
}

QTEST_MAIN(EndToEndTest)
#include "tst_endtoend.moc"
