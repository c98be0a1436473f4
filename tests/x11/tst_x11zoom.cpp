// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The zoom on a real X server managed by openbox with a projector's screen
// of 1024 x 768 (run through with_openbox.sh): a factor larger than the
// screen has room for stops at the room, the player is told so once, and the
// board and the message dialog stand whole on the screen; the menus grow
// with the board.

#include "support/WindowsAccess.h"
#include "ui/WindowsFixture.h"
#include "ui/Zoom.h"
#include "ui/windows/BoardWindow.h"
#include "ui/windows/MessageDialogWindow.h"

#include <QMenuBar>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

using namespace zenvara;

namespace {

// How long a window's frame may take to be told.
constexpr int FrameWaitMs = 20000;

} // namespace

class X11ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
    }

    void zoomStopsWhereTheScreenEnds_data() {
        QTest::addColumn<double>("asked");
        QTest::addColumn<bool>("limited");
        QTest::newRow("1 fits") << 1.0 << false;
        QTest::newRow("1.25 fits") << 1.25 << false;
        QTest::newRow("2 does not") << 2.0 << true;
        QTest::newRow("3 does not") << 3.0 << true;
    }
    void zoomStopsWhereTheScreenEnds() {
        QFETCH(double, asked);
        QFETCH(bool, limited);
        test::WindowsFixture f;
        BoardWindow& board = f.windows.board();
        Zoom& zoom = f.windows.zoom();
        const int menuHeightAtOne = board.menuBar()->sizeHint().height();
        QSignalSpy told(&zoom, &Zoom::limitedByScreen);
        QVERIFY(zoom.set(asked));
        f.board.setVisible(Control::FrmBoard2, true);
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QTRY_VERIFY_WITH_TIMEOUT(board.frameGeometry() != board.geometry(), FrameWaitMs);
        const QRect free = board.screen()->availableGeometry();
        QTRY_VERIFY2(free.contains(board.frameGeometry()),
                     qPrintable(QStringLiteral("factor %1, frame %2,%3 %4x%5")
                                    .arg(zoom.factor())
                                    .arg(board.frameGeometry().x())
                                    .arg(board.frameGeometry().y())
                                    .arg(board.frameGeometry().width())
                                    .arg(board.frameGeometry().height())));
        QCOMPARE(told.isEmpty(), !limited);
        if (!limited) {
            QCOMPARE(zoom.factor(), asked);
        } else {
            // As large as the room allows, not a step smaller.
            QVERIFY2(zoom.factor() < asked && zoom.factor() > 1.3,
                     qPrintable(QString::number(zoom.factor())));
            QTRY_VERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), QStringLiteral("هذا أكبر حجم تتسع له الشاشة"));
            // Ctrl+plus goes no further than the room, and the board stays whole.
            const double before = zoom.factor();
            zoom.stepIn();
            QVERIFY(zoom.factor() >= before && zoom.factor() <= zoom.room() && zoom.factor() < 1.5);
            QTRY_VERIFY(free.contains(board.frameGeometry()));
        }
        QVERIFY(board.menuBar()->sizeHint().height() >= menuHeightAtOne * zoom.factor() * 0.9);

        // The message dialog, over the board and as after a won game below
        // its centre, stands whole on the screen too.
        MessageDialogWindow& dialog = TestAccess<GameWindows>::messageDialog(f.windows);
        for (const int level : {1, 16}) {
            f.state.Level = qint16(level);
            f.showMessage(true);
            QTRY_VERIFY_WITH_TIMEOUT(dialog.frameGeometry() != dialog.geometry(), FrameWaitMs);
            f.board.setVisible(Control::FrmMsgbox, false);
            f.showMessage(true); // placed with its frame known
            QTRY_VERIFY2(free.contains(dialog.frameGeometry()), qPrintable(QString::number(level)));
            f.board.setVisible(Control::FrmMsgbox, false);
        }
    }
};

QTEST_MAIN(X11ZoomTest)
#include "tst_x11zoom.moc"
