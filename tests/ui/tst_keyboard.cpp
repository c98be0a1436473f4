// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard: the board's keys act as clicks on their controls and only
// where a click could act; every dialog opens with its first shown button
// focused, Enter or Space press the focused button and Escape means No
// where there is a No; and one whole game played with keys alone.

#include "WindowsFixture.h"
#include "platform/QtPlatform.h"
#include "support/GameAccess.h"
#include "support/TestPlatform.h"
#include "support/WindowsAccess.h"
#include "ui/Program.h"
#include "ui/Zoom.h"
#include "ui/windows/BoardWindow.h"
#include "ui/windows/MessageDialogWindow.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace zenvara;

namespace {

// The key code and the typed text are held apart because a layout can send a digit as text alone,
// with an unknown code. A brace list of two values leaves the modifiers empty, so `{Qt::Key_F5,
// QString()}` is the bare key.
struct Key {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Sends press and release straight to `target`, so the window need not be active or hold the
// focus. The call returns only when the key has been dealt with, including a prompt or dialog it
// opened; that is why the tests can check the outcome on the next line.
void press(QWidget* target, const Key& key) {
    QTest::sendKeyEvent(QTest::Click, target, key.key, key.text, key.modifiers);
}

} // namespace

// Lets a test table's column carry a `Key`. The macro must stand at global scope, hence after the
// unnamed namespace has closed.
Q_DECLARE_METATYPE(Key)

class KeyboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowsFixture> f;

    BoardWindow& board() { return f->windows.board(); }
    MessageDialogWindow& dialog() { return TestAccess<GameWindows>::messageDialog(f->windows); }
    BoardModel& model() { return f->board; }
    GameState& state() { return f->state; }
    QPushButton* button(Control name) { return dialog().findChild<QPushButton*>(controlName(name)); }
    // Falls back to the dialog itself when none of its widgets has the focus, so `press` is not
    // handed a null target.
    QWidget* dialogFocus() { return dialog().focusWidget() ? dialog().focusWidget() : &dialog(); }

    // An open question with every answer offered, as the game loop leaves it.
    void openQuestion() {
        // Only the state that lets an answer be taken is set. `ConfirmOn` and `Level` are left to
        // each test, since they decide whether a prompt comes up and which prize is at stake.
        state().InputOn = 1;
        state().QuestionActive = 1;
        state().AnswerAOn = state().AnswerBOn = state().AnswerCOn = state().AnswerDOn = 1;
    }

    // With true the dialog is a question with Yes and No, with false a notice with OK.
    void showMessage(bool question) { f->showMessage(question); }

private slots:
    // Runs before every table row, so no row sees the state or windows of the one before. Waiting
    // for exposure is enough here because `press` needs no active window; tests that use shortcuts
    // or move the focus wait for activation themselves.
    void init() {
        f = std::make_unique<test::WindowsFixture>();
        model().setVisible(Control::FrmBoard2, true);
        QVERIFY(QTest::qWaitForWindowExposed(&board()));
    }
    void cleanup() { f.reset(); }

    // Without the final-answer prompt a key takes its answer at once.
    void answerKeys_data() {
        QTest::addColumn<Key>("key");
        // The answer's number from 1 (A) to 4 (D); 0 means that the key must leave the question
        // unanswered.
        QTest::addColumn<int>("chosen");
        QTest::newRow("1 is A") << Key{Qt::Key_1, "1"} << 1;
        QTest::newRow("3 is C") << Key{Qt::Key_3, "3"} << 3;
        QTest::newRow("keypad 4 is D") << Key{Qt::Key_4, "4", Qt::KeypadModifier} << 4;
        // Here the key code says nothing, so the digit can be found only in the text.
        QTest::newRow("Arabic-Indic 2 is B") << Key{Qt::Key_unknown, QStringLiteral("٢")} << 2;
        // Shift must not turn a digit away as Ctrl and Alt do: on some layouts digits are typed
        // with it.
        QTest::newRow("shifted digit of a layout") << Key{Qt::Key_2, "2", Qt::ShiftModifier} << 2;
        QTest::newRow("5 is no answer") << Key{Qt::Key_5, "5"} << 0;
        QTest::newRow("0 is no answer") << Key{Qt::Key_0, "0"} << 0;
        // The text still reads "1", so only the modifier can make the board refuse the key.
        QTest::newRow("Ctrl+1 is no answer") << Key{Qt::Key_1, "1", Qt::ControlModifier} << 0;
        QTest::newRow("Alt+1 is no answer") << Key{Qt::Key_1, "1", Qt::AltModifier} << 0;
    }
    void answerKeys() {
        QFETCH(Key, key);
        QFETCH(int, chosen);
        openQuestion();
        state().ConfirmOn = 0;
        press(&board(), key);
        QCOMPARE(state().ChosenAnswer, qint16(chosen));
        // 0 names no answer and so has no panel to look at. For a taken answer the lit picture is
        // the panel's own name with an "s" added: 3 gives `Imaansc`, which must now show
        // "Imaanscs".
        if (chosen != 0) {
            const Control panel = answerPanel(chosen);
            QCOMPARE(model()[panel].picture, controlName(panel) + u's');
        }
    }

    // Each row spoils one condition under which a click on the answer acts.
    void answerKeyActsOnlyWhereAClickWould_data() {
        QTest::addColumn<QString>("spoil");
        QTest::newRow("answer removed") << "offered";
        QTest::newRow("no question open") << "active";
        QTest::newRow("a lifeline runs") << "input";
        QTest::newRow("answer text not shown") << "hidden";
        QTest::newRow("a message is up") << "message";
    }
    void answerKeyActsOnlyWhereAClickWould() {
        QFETCH(QString, spoil);
        // The row starts from the set-up in which `answerKeys` shows that a 2 is taken, so a
        // refusal can come only from the one condition spoilt below. With `ConfirmOn` at 0 an
        // accepted key would show in `ChosenAnswer` at once.
        openQuestion();
        state().ConfirmOn = 0;
        if (spoil == "offered")
            state().AnswerBOn = 0;
        else if (spoil == "active")
            state().QuestionActive = 0;
        else if (spoil == "input")
            state().InputOn = 0;
        else if (spoil == "hidden")
            model().setVisible(Control::Lblb, false);
        else
            model().setVisible(Control::FrmMsgbox, true);
        press(&board(), {Qt::Key_2, "2"});
        QCOMPARE(state().ChosenAnswer, qint16(0));
        QCOMPARE(model()[Control::Imaansb].picture, QStringLiteral("Imaansb"));
    }

    // With the prompt on, a key opens it with its answer lit; Enter is Yes
    // and Escape is No, as the two icons.
    void finalAnswerByKeys_data() {
        QTest::addColumn<Qt::Key>("confirm");
        QTest::addColumn<int>("chosen");
        // Whether the answer's panel is still lit once the prompt has closed.
        QTest::addColumn<bool>("litAfter");
        QTest::newRow("Enter confirms") << Qt::Key_Return << 3 << true;
        QTest::newRow("keypad Enter confirms") << Qt::Key_Enter << 3 << true;
        // A mouse player's pointer leaves the declined answer; a key player's highlight goes with the prompt.
        QTest::newRow("Escape withdraws") << Qt::Key_Escape << 0 << false;
    }
    void finalAnswerByKeys() {
        QFETCH(Qt::Key, confirm);
        QFETCH(int, chosen);
        QFETCH(bool, litAfter);
        openQuestion();
        state().ConfirmOn = 1;
        bool litDuringPrompt = false;
        bool promptSeen = false;
        // The player acts while the press of 3 further down is still being handled. It returns
        // false until the prompt's Yes icon shows, and again after it has acted once, so the
        // confirming key is sent a single time.
        f->platform.setPlayer([&] {
            if (promptSeen || !model()[Control::Imayes].visible)
                return false;
            promptSeen = true;
            // Noted now and checked after the press, because the highlight may be gone by then, as
            // it is in the Escape row.
            litDuringPrompt = model()[Control::Imaansc].picture == QStringLiteral("Imaanscs");
            // Answer keys are refused while the prompt is up.
            press(&board(), {Qt::Key_1, "1"});
            // Sent without text, so the prompt has to go by the key code.
            press(&board(), {confirm, QString()});
            return true;
        });
        // Opens the prompt and comes back only after the player above has settled it.
        press(&board(), {Qt::Key_3, "3"});
        QVERIFY(promptSeen);
        QVERIFY(litDuringPrompt);
        QCOMPARE(state().ChosenAnswer, qint16(chosen));
        QCOMPARE(model()[Control::Imaansc].picture == QStringLiteral("Imaanscs"), litAfter);
        QVERIFY(!model()[Control::Imayes].visible);
        // The lock must be off again whichever way the prompt ended.
        QCOMPARE(state().AnswerLocked, qint16(0));
    }

    // The question is open but no answer has been picked, so there is no prompt to settle. Both
    // fields must still be 0 after Enter and Escape.
    void promptKeysDoNothingWithoutThePrompt() {
        openQuestion();
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape})
            press(&board(), {key, QString()});
        QCOMPARE(state().ConfirmDone, qint16(0));
        QCOMPARE(state().ConfirmYes, qint16(0));
    }

    // F5 is a click on the walk-away label: refused while it is hidden or a
    // lifeline runs, else the game asks.
    void walkAwayKey_data() {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("inputOn");
        QTest::addColumn<bool>("asked");
        QTest::newRow("label shown") << true << 1 << true;
        QTest::newRow("label hidden") << false << 1 << false;
        QTest::newRow("a lifeline runs") << true << 0 << false;
    }
    void walkAwayKey() {
        QFETCH(bool, shown);
        QFETCH(int, inputOn);
        QFETCH(bool, asked);
        openQuestion();
        state().InputOn = qint16(inputOn);
        // At level 4 the entry at index 3, one below the level, is given a name for the walk-away
        // question.
        state().Level = 4;
        state().PrizeNames[3] = QStringLiteral("500 جنيه");
        model().setVisible(Control::LblQuit, shown);
        bool dialogSeen = false;
        // Answers the question with No, so `WalkedAway` stays 0 in every row and only `dialogSeen`
        // tells whether the game asked.
        f->platform.setPlayer([&] {
            if (!model()[Control::FrmMsgbox].visible)
                return false;
            dialogSeen = true;
            press(dialogFocus(), {Qt::Key_Escape, QString()});
            return true;
        });
        press(&board(), {Qt::Key_F5, QString()});
        QCOMPARE(dialogSeen, asked);
        QCOMPARE(state().WalkedAway, qint16(0));
        QVERIFY(!model()[Control::FrmMsgbox].visible);
    }

    void menuItemsHaveTheirKeys_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("exit") << "mexit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
        QTest::newRow("information") << "minfo" << QKeySequence(Qt::Key_F1);
    }
    void menuItemsHaveTheirKeys() {
        QFETCH(QString, item);
        QFETCH(QKeySequence, keys);
        // Checks the assignment alone; `exitKeyAsksAsTheMenuDoes` presses one of these shortcuts
        // for real.
        QCOMPARE(board().findChild<QAction*>(item)->shortcut(), keys);
    }

    void exitKeyAsksAsTheMenuDoes() {
        bool asked = false;
        f->platform.setPlayer([&] {
            if (!model()[Control::FrmMsgbox].visible)
                return false;
            // The text is compared so that some other message box does not pass for the exit
            // question.
            asked = model()[Control::Lblmsg].text == QStringLiteral("هل تريد فعلا الخروج من البرنامج ؟");
            press(dialogFocus(), {Qt::Key_Escape, QString()});
            return true;
        });
        // A menu shortcut is matched only in the active window, so exposure is not enough for this
        // test.
        board().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&board()));
        QTest::keyClick(&board(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(asked);
        // Escape answered No, so the game must still be running.
        QVERIFY(!TestAccess<Game>::programEnded(*f->game));
    }

    void dialogFocusesItsFirstShownButton_data() {
        QTest::addColumn<bool>("question");
        QTest::addColumn<Control>("focused");
        QTest::newRow("question: Yes") << true << Control::CmdYes;
        QTest::newRow("notice: OK") << false << Control::CmdOK;
    }
    void dialogFocusesItsFirstShownButton() {
        QFETCH(bool, question);
        QFETCH(Control, focused);
        // The other kind of dialog comes first, so the focus has to move when the buttons change.
        // In the question row a notice opens with OK, closes, and the question must then put the
        // focus on Yes.
        showMessage(!question);
        model().setVisible(Control::FrmMsgbox, false);
        showMessage(question);
        QCOMPARE(dialog().focusWidget(), button(focused));
    }

    // The focused button wears a yellow band edged in black, 2 pixels at zoom
    // 1 and growing with the zoom; the unfocused one wears none.
    void focusRingIsWideAndGrowsWithTheZoom_data() {
        QTest::addColumn<double>("zoom");
        // Both widths are in pixels and scale with the zoom: the black edge is the zoom itself,
        // the yellow band twice that. At zoom 3 the ring takes 3 + 6 + 3 = 12 pixels.
        QTest::addColumn<int>("edge");
        QTest::addColumn<int>("band");
        QTest::newRow("1") << 1.0 << 1 << 2;
        QTest::newRow("2") << 2.0 << 2 << 4;
        QTest::newRow("3") << 3.0 << 3 << 6;
    }
    void focusRingIsWideAndGrowsWithTheZoom() {
        QFETCH(double, zoom);
        QFETCH(int, edge);
        QFETCH(int, band);
        f->windows.zoom().set(zoom);
        showMessage(true);
        QCOMPARE(dialog().focusWidget(), button(Control::CmdYes));
        // Reads the colours along the button's middle row, from the left rim to the centre. The
        // mask drops the alpha byte, so the comparisons below look at colour alone.
        const auto ringAt = [](QPushButton* focusable) {
            const QImage image = focusable->grab().toImage();
            QList<QRgb> across;
            for (int x = 0; x < image.width() / 2; ++x)
                across.append(image.pixel(x, image.height() / 2) & RGB_MASK);
            return across;
        };
        const QList<QRgb> yes = ringAt(button(Control::CmdYes));
        const QRgb black = 0, yellow = qRgb(0xff, 0xe0, 0x00) & RGB_MASK;
        // At zoom 2, columns 0 and 1 are black, 2 to 5 yellow, and 6 and 7 black again.
        QCOMPARE(yes.mid(0, edge), QList<QRgb>(edge, black));
        QCOMPARE(yes.mid(edge, band), QList<QRgb>(band, yellow));
        QCOMPARE(yes.mid(edge + band, edge), QList<QRgb>(edge, black));
        QVERIFY(!ringAt(button(Control::CmdNo)).contains(yellow));
    }

    // Each row opens the dialog, presses keys on it and looks at the answer.
    void dialogKeys_data() {
        QTest::addColumn<bool>("question");
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<bool>("closed");
        // 6 stands for Yes. No, OK and a dialog still open all leave 0, so those rows are told
        // apart by `closed`.
        QTest::addColumn<int>("result");
        using Keys = QList<Qt::Key>;
        QTest::newRow("Enter on Yes") << true << Keys{Qt::Key_Return} << true << 6;
        QTest::newRow("Space on Yes") << true << Keys{Qt::Key_Space} << true << 6;
        QTest::newRow("Tab to No, Enter") << true << Keys{Qt::Key_Tab, Qt::Key_Return} << true << 0;
        QTest::newRow("Escape is No") << true << Keys{Qt::Key_Escape} << true << 0;
        QTest::newRow("Enter on OK") << false << Keys{Qt::Key_Enter} << true << 0;
        QTest::newRow("Escape does nothing without No") << false << Keys{Qt::Key_Escape} << false << 0;
        QTest::newRow("a letter does nothing") << true << Keys{Qt::Key_Y} << false << 0;
    }
    void dialogKeys() {
        QFETCH(bool, question);
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(bool, closed);
        QFETCH(int, result);
        showMessage(question);
        // Tab moves the focus, and `QApplication::focusWidget()` finds a widget, only while the
        // window is active.
        dialog().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog()));
        // The focus is looked up afresh for each key: in the row with Tab, the Return that follows
        // goes to No and not to Yes.
        for (const Qt::Key key : keys)
            QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(!model()[Control::FrmMsgbox].visible, closed);
        QCOMPARE(state().MsgResult, qint16(result));
    }

    // Any window of the dialog type is served, such as one added later.
    void anyDialogWindowGetsTheKeys() {
        // A plain widget with the dialog flag and not a `QDialog`, so nothing checked here can
        // come from `QDialog`'s own key handling.
        QWidget other(nullptr, Qt::Dialog);
        // Created first but hidden before the window opens, so the focus must pass over it to
        // `first`.
        auto* hidden = new QPushButton(QStringLiteral("hidden"), &other);
        auto* first = new QPushButton(QStringLiteral("first"), &other);
        auto* second = new QPushButton(QStringLiteral("second"), &other);
        second->move(0, 40);
        hidden->hide();
        int pressedFirst = 0;
        connect(first, &QPushButton::clicked, [&] { ++pressedFirst; });
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QCOMPARE(other.focusWidget(), first);
        // There is no No button here, so Escape must neither press the focused button nor close
        // the window.
        QTest::keyClick(first, Qt::Key_Escape);
        QCOMPARE(pressedFirst, 0);
        QVERIFY(other.isVisible());
        QTest::keyClick(first, Qt::Key_Return);
        // Exactly one click: a key handled twice would count 2.
        QCOMPARE(pressedFirst, 1);
    }
};

// One game on the real windows played with keys alone, on a clock fifty
// times as fast: question 1 right, then the walk-away at question 2, the
// notice, and No to a new game.
class KeyboardGameTest : public QObject {
    Q_OBJECT
private slots:
    // A timer plays the game while `program.run()` blocks: every 5 ms it looks at what is on the
    // screen and sends the key that fits. The list of keys pressed then shows the path the game
    // took.
    void playOneQuestionAndWalkAwayByKeys() {
        QTemporaryDir folder;
        bool ended = false;
        Program program({}, KeptPictures(), testPlatform(folder.path(), ended, 0.02));
        const GameState& s = program.state();
        MessageDialogWindow& dialog = TestAccess<GameWindows>::messageDialog(program.windows());
        QWidget& board = program.windows().board();
        auto shown = [&](Control name) {
            const QWidget* w = board.findChild<QWidget*>(controlName(name));
            return w && w->isVisible();
        };
        QStringList keysPressed;
        // The key is noted before it is sent, because sending may not return until later keys have
        // closed a dialog; noted afterwards, the list would be out of order.
        auto key = [&](QWidget* target, Qt::Key code, const QString& text, const QString& what) {
            keysPressed.append(what);
            QTest::sendKeyEvent(QTest::Click, target, code, text, Qt::NoModifier);
        };
        QTimer player;
        // Keeps at most one key waiting in the event queue, however often the timer ticks before
        // it is sent.
        bool pending = false;
        player.setInterval(5);
        connect(&player, &QTimer::timeout, [&] {
            if (pending)
                return;
            pending = true;
            // The key goes out from an event of its own, so the timer's handler has already
            // returned and can tick on while the key press waits for a dialog.
            QTimer::singleShot(0, &player, [&] {
                // Cleared before the key is sent, not after. F5 returns only when its dialog has
                // closed, and with the flag still set no later tick could send the Enter that
                // closes it.
                pending = false;
                // The dialog is tested first and the prompt second, because the question can still
                // count as open beneath them; in another order F5 or the answer could be sent
                // again.
                if (dialog.isVisible()) {
                    QWidget* focus = dialog.focusWidget();
                    // The question about a new game is known by its words "من جديد" and gets
                    // Escape for No, which ends the run. The walk-away question and the notice get
                    // Enter on the button that has the focus.
                    const bool newGameQuestion = s.MsgText.contains(QStringLiteral("من جديد"));
                    key(focus, newGameQuestion ? Qt::Key_Escape : Qt::Key_Return, QString(),
                        focus->objectName() + (newGameQuestion ? " Escape" : " Enter"));
                } else if (shown(Control::Imayes)) {
                    key(&board, Qt::Key_Return, QString(), "prompt Enter");
                } else if (s.QuestionActive == 1 && s.ChosenAnswer == 0 && shown(Control::Lbla)) {
                    // Level 2 is where the player walks away. Before that the right answer's digit
                    // is typed: digit key codes follow one another from `Key_0`, so "3" gives
                    // `Key_3`, and the same string serves as the key's text.
                    if (s.Level == 2)
                        key(&board, Qt::Key_F5, QString(), "F5");
                    else
                        key(&board, Qt::Key(Qt::Key_0 + s.CorrectAnswer.toInt()), s.CorrectAnswer, "answer");
                }
            });
        });
        player.start();
        program.run();
        QVERIFY(ended);
        // The whole list is compared, so a key that was ignored and sent again would show as an
        // extra entry.
        QCOMPARE(keysPressed, (QStringList{"answer", "prompt Enter", "F5", "CmdYes Enter", "CmdOK Enter",
                                           "CmdYes Escape"}));
        QCOMPARE(s.WalkedAway, qint16(1));
        // The prize for the one question answered before walking away.
        QCOMPARE(s.Winnings, QStringLiteral("مائة جنيه"));
    }
};

// Written out because `QTEST_MAIN` runs a single test class and two share the application here.
// Each `qExec` returns 0 when all went well; `|` runs both and gives a non-zero result if either
// failed, where `||` would skip the second after a failure in the first.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    KeyboardTest keyboard;
    KeyboardGameTest game;
    return QTest::qExec(&keyboard, argc, argv) | QTest::qExec(&game, argc, argv);
}

#include "tst_keyboard.moc"
