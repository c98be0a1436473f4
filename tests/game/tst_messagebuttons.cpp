// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/DialogPlacement.h"
#include "support/GameFixture.h"

#include <QTest>

using namespace zenvara;
using namespace zenvara::test;

// The message dialog's buttons and its close through the window manager.
class MessageButtonsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs each function with the one of the same name ending in _data and runs it once
    // for every row.
    void button_data();
    void button();
    void placement_data();
    void placement();
};

void MessageButtonsTest::button_data() {
    QTest::addColumn<Control>("control");
    QTest::addColumn<int>("soundOn");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("silenceRequested");
    QTest::addColumn<bool>("boardBack");
    // Yes leaves 6 in MsgResult and brings the board back; the other ways out leave 0 and keep the
    // backdrop up.
    QTest::newRow("Yes, sound on") << Control::CmdYes << 1 << 6 << false << true;
    QTest::newRow("Yes, sound off") << Control::CmdYes << 0 << 6 << true << true;
    QTest::newRow("No, sound on") << Control::CmdNo << 1 << 0 << false << false;
    QTest::newRow("No, sound off") << Control::CmdNo << 0 << 0 << true << false;
    QTest::newRow("OK, sound off") << Control::CmdOK << 0 << 0 << true << false;
    // Unlike the buttons, closing requests no silence even with sound off.
    QTest::newRow("closed by the window manager") << Control::FrmMsgbox << 0 << 0 << false << false;
}

void MessageButtonsTest::button() {
    QFETCH(Control, control);
    QFETCH(int, soundOn);
    QFETCH(bool, silenceRequested);
    QFETCH(bool, boardBack);
    GameFixture f;
    // The won game's question: the board hidden behind the backdrop.
    f.state.SoundOn = qint16(soundOn);
    // 3 is neither of the expected results, so a button that failed to write its own result would
    // be noticed.
    f.state.MsgResult = 3; // whatever an earlier message left
    f.board.setVisible(Control::FrmBoard2, false);
    f.board.setVisible(Control::Form1, true);
    f.board.setVisible(Control::FrmMsgbox, true);
    if (control == Control::FrmMsgbox) { // the dialog closed by the window manager
        f.state.MsgResult = 0;           // as every caller sets it before showing
        f.game->closeRequested(Control::FrmMsgbox);
    } else {
        f.game->click(control);
    }

    QTEST(int(f.state.MsgResult), "result");
    QVERIFY(!f[Control::FrmMsgbox].visible);
    QCOMPARE(!f.platform.sounds.isEmpty() && f.platform.sounds.first().number == 112, silenceRequested);
    // The count rules out a second request as well as an unexpected one.
    QCOMPARE(f.platform.sounds.size(), silenceRequested ? 1 : 0);
    QCOMPARE(f[Control::FrmBoard2].visible, boardBack);
    // Board and backdrop swap places, so exactly one of them is visible afterwards.
    QCOMPARE(f[Control::Form1].visible, !boardBack);
}

void MessageButtonsTest::placement_data() {
    QTest::addColumn<QRectF>("board");
    QTest::addColumn<int>("level");
    QTest::addColumn<double>("backdropScale");
    QTest::addColumn<QPointF>("place");
    const QRectF board(1500, 900, 9405, 8220);
    const QSizeF dialog(3600, 1980);
    // The dialog is centred on the board: 1500 + 9405 / 2 - 3600 / 2 gives 4402.5 across, and 900
    // + 8220 / 2 - 1980 / 2 gives 4020 down.
    QTest::newRow("level 1") << board << 1 << 1.0 << QPointF(1500 + 4702.5 - 1800, 900 + 4110 - 990);
    QTest::newRow("level 15") << board << 15 << 1.0 << QPointF(1500 + 4702.5 - 1800, 900 + 4110 - 990);
    // Up to level 15 the backdrop's scale has no influence on the place.
    QTest::newRow("level 15, backdrop drawn larger")
        << board << 15 << 1.5 << QPointF(1500 + 4702.5 - 1800, 900 + 4110 - 990);
    QTest::newRow("level 16, lower") << board << 16 << 1.0
                                     << QPointF(1500 + 4702.5 - 1800, 900 + 4110 - 990 + 1920);
    // The extra drop on level 16 grows with the backdrop: 1920 * 1.5 is 2880, which puts the top
    // at 6900 instead of 5940.
    QTest::newRow("level 16, backdrop drawn larger")
        << board << 16 << 1.5 << QPointF(1500 + 4702.5 - 1800, 900 + 4110 - 990 + 2880);
}

void MessageButtonsTest::placement() {
    QFETCH(QRectF, board);
    QFETCH(int, level);
    QFETCH(double, backdropScale);
    QFETCH(QPointF, place);
    // The size passed here must agree with the rows, which subtract its halves, 1800 and 990.
    QCOMPARE(messageDialogPlace(board, QSizeF(3600, 1980), level, backdropScale), place);
}

QTEST_GUILESS_MAIN(MessageButtonsTest)
#include "tst_messagebuttons.moc"
