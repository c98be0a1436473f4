// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The message dialog: it opens modal over the board when the model shows it,
// shows the buttons of its kind in their colours, hands button clicks and
// the window system's close to the game, and stands centred on the board
// (lower after a won game).

#include "WindowsFixture.h"
#include "support/GameAccess.h"
#include "support/WindowsAccess.h"
#include "ui/controls/PictureControl.h"
#include "ui/windows/BackdropWindow.h"
#include "ui/windows/BoardWindow.h"
#include "ui/windows/MessageDialogWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace zenvara;

// Drives the message dialog from both ends: some tests change the model and look at the widgets,
// others click the widgets and look at the model and MsgResult. A new fixture with a shown board
// is made before each data row, because the dialog opens over that board and takes its place from
// it. Most tests open the dialog with showMessage; the tab order test sets the visibility itself,
// and the exit test lets the game open it and answers from a player callback.
class MessageDialogTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowsFixture> f;

    MessageDialogWindow& dialog() { return TestAccess<GameWindows>::messageDialog(f->windows); }
    BoardModel& model() { return f->board; }
    // A widget carries its control's name as its object name, which links it to the model; the
    // result is null when no button has that name.
    QPushButton* button(Control name) { return dialog().findChild<QPushButton*>(controlName(name)); }

    void showMessage(bool question, const QString& text) { f->showMessage(question, text); }

private slots:
    void init() {
        f = std::make_unique<test::WindowsFixture>();
        model().setVisible(Control::FrmBoard2, true);
        // The window system shows the board in its own time, so each test starts only once it is
        // really on screen. If this fails, Qt Test skips the test function.
        QVERIFY(QTest::qWaitForWindowExposed(&f->windows.board()));
    }
    void cleanup() { f.reset(); }

    void opensModalAndClosesWithModel() {
        QVERIFY(!dialog().isVisible());
        showMessage(true, QStringLiteral("هل تريد فعلا الخروج من البرنامج ؟"));
        QCOMPARE(QApplication::activeModalWidget(), &dialog());
        QCOMPARE(dialog().size(), QSize(234, 96));
        QCOMPARE(dialog().findChild<QLabel*>(controlName(Control::Lblmsg))->text(),
                 QStringLiteral("هل تريد فعلا الخروج من البرنامج ؟"));
        QCOMPARE(dialog().findChild<PictureControl*>(controlName(Control::Imatype))->picture(),
                 QStringLiteral("Imaq"));
        // The mask leaves only the close button's flag, which must be unset: the title bar offers
        // no close button, though a close request can still arrive.
        QCOMPARE(dialog().windowFlags() & Qt::WindowCloseButtonHint, Qt::WindowFlags());
        // Nothing touches the dialog here. Hiding the frame in the model must close it and also
        // end its modality, or the board would stay blocked.
        model().setVisible(Control::FrmMsgbox, false);
        QVERIFY(!dialog().isVisible());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // The walk-away question has three lines; its label is only as high as
    // three lines of the design's font, so the third line must still show.
    void thirdLineOfMessageShows() {
        showMessage(true, QStringLiteral("هل  تريد الخروج من البرنامج \n و تكتفي بمبلغ  "));
        const QImage twoLines = dialog().grab().toImage();
        model().setText(Control::Lblmsg,
                        QStringLiteral("هل  تريد الخروج من البرنامج \n و تكتفي بمبلغ  \n32000 جنيه"));
        // The first two lines have the same words in both images, so the added third line has to
        // make the difference; if it were cut off completely, the images could match.
        QVERIFY(dialog().grab().toImage() != twoLines);
    }

    void showsTheButtonsOfItsKind_data() {
        QTest::addColumn<bool>("question");
        QTest::newRow("a question: yes and no") << true;
        QTest::newRow("a notice: OK only") << false;
    }
    void showsTheButtonsOfItsKind() {
        QFETCH(bool, question);
        showMessage(question, QStringLiteral("نص"));
        // isVisible is true only when the parents are shown too, so these checks also fail if the
        // dialog itself did not open.
        QCOMPARE(button(Control::CmdYes)->isVisible(), question);
        QCOMPARE(button(Control::CmdNo)->isVisible(), question);
        QCOMPARE(button(Control::CmdOK)->isVisible(), !question);
    }

    void buttonLook_data() {
        QTest::addColumn<Control>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QRect>("pixels");
        // The places are 56 pixels apart but each button is 57 wide, so neighbours share one pixel
        // column: the button at 32 ends in column 88, where the next one begins.
        QTest::newRow("yes: light green, right")
            << Control::CmdYes << "نعم" << QColor(128, 255, 128) << QRect(144, 64, 57, 23);
        QTest::newRow("OK: light yellow, middle")
            << Control::CmdOK << "موافق" << QColor(255, 255, 192) << QRect(88, 64, 57, 23);
        QTest::newRow("no: light red, left")
            << Control::CmdNo << "لا" << QColor(255, 128, 128) << QRect(32, 64, 57, 23);
    }
    // The dialog is never opened here, so caption, colour and place must already be set while it
    // is hidden.
    void buttonLook() {
        QFETCH(Control, name);
        QFETCH(QString, caption);
        QFETCH(QColor, colour);
        QFETCH(QRect, pixels);
        QPushButton* shown = button(name);
        QVERIFY(shown);
        QCOMPARE(shown->text(), caption);
        QCOMPARE(shown->palette().color(QPalette::Button), colour);
        QCOMPARE(shown->geometry(), pixels);
    }

    void tabOrderIsYesNoOk() {
        // A message shows either Yes and No or OK alone. All three are shown here because Tab
        // skips hidden buttons, and the whole chain could not be walked otherwise.
        for (const Control name : {Control::CmdYes, Control::CmdNo, Control::CmdOK})
            model().setVisible(name, true);
        model().setVisible(Control::FrmMsgbox, true);
        // The board's own activation may still be on its way.
        QTRY_COMPARE(QApplication::activeWindow(), &dialog());
        // Starts from a known button, whatever got the focus on opening. The wait above matters
        // because focusWidget is null while no window of the program is active.
        button(Control::CmdYes)->setFocus();
        QTest::keyClick(&dialog(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button(Control::CmdNo));
        QTest::keyClick(&dialog(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), button(Control::CmdOK));
    }

    void buttonClickReachesGame_data() {
        QTest::addColumn<bool>("question");
        QTest::addColumn<Control>("name");
        QTest::addColumn<int>("result");
        // Yes is the only answer that gives 6; No and OK both give 0.
        QTest::newRow("yes") << true << Control::CmdYes << 6;
        QTest::newRow("no") << true << Control::CmdNo << 0;
        QTest::newRow("OK") << false << Control::CmdOK << 0;
    }
    void buttonClickReachesGame() {
        QFETCH(bool, question);
        QFETCH(Control, name);
        QFETCH(int, result);
        showMessage(question, QStringLiteral("نص"));
        // Whatever the answer, the game must write it.
        f->state.MsgResult = 3;
        // The click is delivered before this call returns, so the result and the closed dialog can
        // be checked at once without waiting.
        QTest::mouseClick(button(name), Qt::LeftButton);
        QCOMPARE(int(f->state.MsgResult), result);
        QVERIFY(!model()[Control::FrmMsgbox].visible);
        QVERIFY(!dialog().isVisible());
    }

    // The game's exit command asks through the dialog and waits; the player
    // answers on the dialog itself.
    void gameWaitsForTheAnswerOnTheDialog_data() {
        QTest::addColumn<Control>("answer");
        QTest::addColumn<bool>("ended");
        QTest::newRow("yes leaves the program") << Control::CmdYes << true;
        QTest::newRow("no goes on") << Control::CmdNo << false;
    }
    void gameWaitsForTheAnswerOnTheDialog() {
        QFETCH(Control, answer);
        QFETCH(bool, ended);
        // Keeps the state file inside the fixture's folder when the game ends.
        f->state.DataPath = f->folder.filePath(QStringLiteral("state"));
        QStringList seen;
        // The player must be set before the exit command, which does not return until the question
        // is answered. The callback reports false until the dialog is visible, then notes the text
        // and clicks.
        f->platform.setPlayer([&] {
            if (!dialog().isVisible())
                return false;
            seen.append(dialog().findChild<QLabel*>(controlName(Control::Lblmsg))->text());
            QTest::mouseClick(button(answer), Qt::LeftButton);
            return true;
        });
        f->game->click(Control::mexit);
        // Comparing the whole list also proves that the question was asked exactly once.
        QCOMPARE(seen, QStringList{QStringLiteral("هل تريد فعلا الخروج من البرنامج ؟")});
        QCOMPARE(TestAccess<Game>::programEnded(*f->game), ended);
        QVERIFY(!dialog().isVisible());
    }

    void windowSystemCloseHidesItAsNo() {
        showMessage(true, QStringLiteral("نص"));
        // close() returns false because the dialog refuses the event; it is hidden through the
        // model instead, with the same result, 0, as a click on No.
        QVERIFY(!dialog().close());
        QVERIFY(!dialog().isVisible());
        QVERIFY(!model()[Control::FrmMsgbox].visible);
        QCOMPARE(int(f->state.MsgResult), 0);
    }

    // Centred on the board's frame; after the fifteenth question 1920 twips
    // (128 pixels) of the backdrop's picture lower, as large as it is drawn.
    void opensCentredOnBoard_data() {
        // Levels 15 and 16 lie on either side of the change: the last question still has the
        // dialog in the middle, one level more moves it down.
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("lower");
        QTest::newRow("first question") << 1 << false;
        QTest::newRow("last question") << 15 << false;
        QTest::newRow("game won") << 16 << true;
    }
    void opensCentredOnBoard() {
        QFETCH(int, level);
        QFETCH(bool, lower);
        // The shift follows the backdrop's scale: at 0.75 it is 96 pixels, at 1.5 it is 192.
        const int below = lower ? qRound(128 * TestAccess<GameWindows>::backdrop(f->windows).scale()) : 0;
        // The level and the board's place are set before the message opens, since both decide
        // where the dialog goes.
        f->state.Level = static_cast<qint16>(level);
        f->windows.board().move(100, 60);
        showMessage(true, QStringLiteral("نص"));
        const QPoint boardCentre = f->windows.board().frameGeometry().center();
        const QPoint dialogCentre = dialog().frameGeometry().center();
        // One pixel of play is allowed because QRect::center rounds to whole pixels: from 0, a
        // width of 234 has its centre at 116, a width of 235 at 117.
        QVERIFY2(qAbs(dialogCentre.x() - boardCentre.x()) <= 1,
                 qPrintable(QString::number(dialogCentre.x())));
        QVERIFY2(qAbs(dialogCentre.y() - boardCentre.y() - below) <= 1,
                 qPrintable(QString::number(dialogCentre.y())));
    }
};

QTEST_MAIN(MessageDialogTest)
#include "tst_messagedialog.moc"
