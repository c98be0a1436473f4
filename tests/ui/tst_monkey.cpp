// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameState.h"
#include "game/questions/QuestionBank.h"
#include "game/questions/ShuffleFile.h"
#include "support/TestPlatform.h"
#include "support/WindowsAccess.h"
#include "ui/Program.h"
#include "ui/windows/BoardWindow.h"
#include "ui/windows/InfoDialogWindow.h"
#include "ui/windows/MessageDialogWindow.h"
#include "ui/windows/Windows.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <random>

using namespace zenvara;

namespace {

const QString ExitQuestion = QStringLiteral("هل تريد فعلا الخروج من البرنامج ؟");

// How long the game may take, once the input stops, to wait for the player
// again: the longest chain of pauses is under 20 s of game time, 0.1 s on
// this clock, so this only trips on a wait that never ends.
constexpr qint64 SettleLimitMs = 20000;

} // namespace

// Thousands of random clicks, pointer moves, keys, menu choices and close
// requests on every window the program shows, on a clock two hundred times as
// fast, never the exit command. Every few hundred actions, and at the end,
// the input stops and the game must come back to waiting for the player (an
// open question or the message dialog): a wait that never ends fails. A game
// ended by the player's own No is started again, reading its state file. At
// the end the game is left through the menu and its state file must read back.
// The actions come from a fixed seed, printed so that a failure can be replayed
// with ZENVARA_MONKEY_SEED.
class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void randomInputOnEveryWindow();

private:
    enum class Phase { Random, Settle, Exit };

    void act();
    void randomAction();
    void settle();
    void leaveThroughTheMenu();
    bool waitsForThePlayer() const;
    void clickCorrectAnswer();
    void clickAt(QWidget& window, QPoint place);
    void moveTo(QWidget& window, QPoint place);
    void pressKey(QWidget& window);
    void chooseMenuItem();
    void clickDialogButton(Control name);
    bool dialogShows(Control button) const;
    QWidget* randomWindow();
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::mt19937 random_;
    Program* program_ = nullptr;
    Phase phase_ = Phase::Random;
    int actions_ = 0;
    QElapsedTimer settling_;
    QStringList stuck_;
    bool exitAnswered_ = false;
    QSet<QString> windowsSeen_;
    int highestLevel_ = 0;
};

void MonkeyTest::randomInputOnEveryWindow() {
    const quint32 seed = qEnvironmentVariableIsSet("ZENVARA_MONKEY_SEED")
                             ? quint32(qEnvironmentVariableIntValue("ZENVARA_MONKEY_SEED"))
                             : 20261217u;
    qInfo("monkey seed %u (replay with ZENVARA_MONKEY_SEED=%u)", seed, seed);
    random_.seed(seed);
    constexpr int TotalActions = 4000;
    constexpr int SettleEvery = 400;

    QTemporaryDir folder;
    int programRuns = 0;
    int nextSettle = SettleEvery;
    while (!exitAnswered_) {
        bool ended = false;
        Program program({}, KeptPictures(), testPlatform(folder.path(), ended, 0.005));
        program_ = &program;
        ++programRuns;

        // Each action runs from its own event, so that a handler waiting in a
        // nested loop lets the next action come, as a real pointer would.
        QTimer driver;
        bool pending = false;
        driver.setInterval(1);
        connect(&driver, &QTimer::timeout, this, [&] {
            if (pending)
                return;
            pending = true;
            QTimer::singleShot(0, &driver, [&] {
                pending = false;
                if (phase_ == Phase::Random && actions_ >= nextSettle) {
                    nextSettle += SettleEvery;
                    phase_ = Phase::Settle;
                    settling_.start();
                }
                if (phase_ == Phase::Random && actions_ >= TotalActions) {
                    phase_ = Phase::Exit;
                    settling_.start();
                }
                act();
            });
        });
        driver.start();
        program.run();
        driver.stop();
        program_ = nullptr;

        QVERIFY(ended);
        const QString path = program.state().DataPath;
        QVERIFY2(path.startsWith(folder.path()), qPrintable(path));
        GameState reread;
        Questions(reread);
        reread.DataPath = path;
        QVERIFY2(readShuffleFile(reread), qPrintable(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("\r\n"), 45);
        QVERIFY(programRuns < 1000);
    }
    qInfo("%d actions over %d runs of the program; highest level %d; windows: %s", actions_, programRuns,
          highestLevel_, qPrintable(QStringList(windowsSeen_.begin(), windowsSeen_.end()).join(u' ')));
    QVERIFY2(stuck_.isEmpty(), qPrintable(stuck_.join(u'\n')));
    QCOMPARE(actions_, TotalActions);
}

void MonkeyTest::act() {
    switch (phase_) {
    case Phase::Random:
        ++actions_;
        randomAction();
        break;
    case Phase::Settle:
        settle();
        break;
    case Phase::Exit:
        leaveThroughTheMenu();
        break;
    }
}

// The game waits for the player: a question is open, or the message dialog asks.
bool MonkeyTest::waitsForThePlayer() const {
    const GameState& s = program_->state();
    const BoardModel& model = program_->model();
    return model[Control::FrmMsgbox].visible ||
           (s.QuestionActive == 1 && s.ChosenAnswer == 0 && model[Control::LblQuestion].visible);
}

// The game goes on under the message dialog, but a step that opened the
// information dialog waits for it to close, so settling closes it as a player would.
void MonkeyTest::settle() {
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (program_->model()[Control::FrmHelp].visible)
        TestAccess<GameWindows>::infoDialog(program_->windows()).close();
    if (waitsForThePlayer()) {
        phase_ = Phase::Random;
    } else if (settling_.elapsed() > SettleLimitMs) {
        stuck_.append(QStringLiteral("after action %1 the game did not come back to the player: "
                                     "level %2, flash count %3")
                          .arg(actions_)
                          .arg(program_->state().Level)
                          .arg(program_->state().FlashCount));
        phase_ = Phase::Random;
    }
}

// Closes the information dialog (the board takes no command under it),
// answers what the message dialog asks with Yes or OK, and once the game
// waits for the player, chooses the exit command and confirms it.
void MonkeyTest::leaveThroughTheMenu() {
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (program_->model()[Control::FrmHelp].visible) {
        TestAccess<GameWindows>::infoDialog(program_->windows()).close();
    } else if (dialogShows(Control::CmdOK)) {
        clickDialogButton(Control::CmdOK);
    } else if (dialogShows(Control::CmdYes)) {
        exitAnswered_ = program_->model()[Control::Lblmsg].text == ExitQuestion;
        clickDialogButton(Control::CmdYes);
    } else if (waitsForThePlayer() || settling_.elapsed() > SettleLimitMs) {
        if (!waitsForThePlayer())
            stuck_.append(QStringLiteral("at the end the game did not come back to the player"));
        program_->windows().board().findChild<QAction*>(controlName(Control::mexit))->trigger();
    }
}

bool MonkeyTest::dialogShows(Control button) const {
    MessageDialogWindow& dialog = TestAccess<GameWindows>::messageDialog(program_->windows());
    const auto* widget = dialog.findChild<QWidget*>(controlName(button));
    return dialog.isVisible() && widget && widget->isVisible();
}

void MonkeyTest::clickDialogButton(Control name) {
    QTest::mouseClick(TestAccess<GameWindows>::messageDialog(program_->windows())
                          .findChild<QPushButton*>(controlName(name)),
                      Qt::LeftButton);
}

// A window the player could reach now: the open popup menu or modal window
// when there is one, otherwise any shown window.
QWidget* MonkeyTest::randomWindow() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    QWidgetList shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown.append(window);
    return shown.isEmpty() ? nullptr : shown[below(int(shown.size()))];
}

void MonkeyTest::randomAction() {
    QWidget* window = randomWindow();
    highestLevel_ = std::max(highestLevel_, int(program_->state().Level));
    const int kind = below(100);
    if (!window || kind >= 90) {
        chooseMenuItem();
        return;
    }
    windowsSeen_.insert(window->objectName().isEmpty()
                            ? QString::fromLatin1(window->metaObject()->className())
                            : window->objectName());
    const QPoint place(below(window->width()), below(window->height()));
    if (kind < 50)
        clickAt(*window, place);
    else if (kind < 72)
        moveTo(*window, place);
    else if (kind < 86)
        pressKey(*window);
    else
        window->close(); // a close through the window manager
}

void MonkeyTest::clickCorrectAnswer() {
    const int correct = std::clamp(program_->state().CorrectAnswer.toInt(), 1, 4);
    QWidget* panel =
        program_->windows().board().findChild<QWidget*>(QStringLiteral("Imaans") + QChar(u'a' + correct - 1));
    if (panel && panel->isVisible())
        QTest::mouseClick(panel, Qt::LeftButton);
}

void MonkeyTest::clickAt(QWidget& window, QPoint place) {
    QWidget* target = window.childAt(place);
    if (!target)
        target = &window;
    const QPoint local = target->mapFrom(&window, place);
    // An open menu's exit item is the exit command: not before the end.
    if (auto* menu = qobject_cast<QMenu*>(target);
        menu && menu->actionAt(local) && menu->actionAt(local)->objectName() == u"mexit")
        return;
    // In every second thousand actions the pupil knows the answers, so that
    // games also reach the top levels and the won game.
    // A click that an inner part of a control ignores reaches the control.
    static const QRegularExpression answer(QStringLiteral("^(Imaans|Lbl)[abcd]$"));
    for (QWidget* part = target; part && (actions_ / 1000) % 2 == 1; part = part->parentWidget())
        if (answer.match(part->objectName()).hasMatch())
            return clickCorrectAnswer();
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, local);
}

void MonkeyTest::moveTo(QWidget& window, QPoint place) {
    QWidget* target = window.childAt(place);
    if (!target)
        target = &window;
    const QPoint local = target->mapFrom(&window, place);
    QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

// Keys a pupil might press. Return and Space are left out while a menu is
// open, where they could choose its exit item.
void MonkeyTest::pressKey(QWidget& window) {
    static const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Left,
                                   Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,    Qt::Key_1,
                                   Qt::Key_4,      Qt::Key_A,      Qt::Key_D,       Qt::Key_Y,
                                   Qt::Key_N,      Qt::Key_Return, Qt::Key_Space};
    const bool menuOpen = qobject_cast<QMenu*>(&window) != nullptr;
    const int choices = int(std::size(keys)) - (menuOpen ? 2 : 0);
    QWidget* target = QApplication::focusWidget() && QApplication::focusWidget()->window() == &window
                          ? QApplication::focusWidget()
                          : &window;
    QTest::keyClick(target, keys[below(choices)]);
}

// Any item of the board's menus but the exit command, enabled or not.
void MonkeyTest::chooseMenuItem() {
    QList<QAction*> items;
    for (QAction* action : program_->windows().board().findChildren<QAction*>())
        if (!action->objectName().isEmpty() && !action->menu() && !action->isSeparator() &&
            action->objectName() != u"mexit")
            items.append(action);
    QAction* item = items[below(int(items.size()))];
    if (item->isEnabled())
        item->trigger();
}

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
