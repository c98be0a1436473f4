// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The zoom: its steps and limits, the command line that sets it, and the
// windows drawn at a factor: every control at its place times the factor,
// the pictures painted for the new size (not a stretched copy of the small
// one), the text grown with them, and the designed size back at Ctrl+0.

#include "WindowsFixture.h"
#include "support/WindowsAccess.h"
#include "ui/Zoom.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/PictureControl.h"
#include "ui/controls/WaitMotion.h"
#include "ui/windows/BackdropWindow.h"
#include "ui/windows/BoardWindow.h"
#include "ui/windows/InfoDialogWindow.h"
#include "ui/windows/MessageDialogWindow.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

using namespace zenvara;

class ZoomTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowsFixture> f;

    BoardWindow& board() { return f->windows.board(); }
    Zoom& zoom() { return f->windows.zoom(); }
    BoardModel& model() { return f->board; }
    QWidget* control(const QString& name) { return board().findChild<QWidget*>(name); }
    QWidget* control(Control name) { return control(controlName(name)); }
    QImage boardImage() { return board().centralWidget()->grab().toImage(); }

    QHash<QString, QRect> controlPlaces() {
        QHash<QString, QRect> places;
        for (const QWidget* child : board().centralWidget()->findChildren<QWidget*>())
            // The waits' motion has no place of its own: it lies over the control its wait plays on.
            if (!qobject_cast<const WaitMotion*>(child))
                places.insert(child->objectName(), child->geometry());
        return places;
    }

    // The bounding box of the pixels that differ from the label's top-left corner.
    static QRect inkBox(const QImage& image) {
        const QColor ground = image.pixelColor(0, 0);
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != ground)
                    box |= QRect(x, y, 1, 1);
        return box;
    }

private slots:
    void init() {
        f = std::make_unique<test::WindowsFixture>();
        model().setVisible(Control::FrmBoard2, true);
        QVERIFY(QTest::qWaitForWindowExposed(&board()));
    }
    void cleanup() { f.reset(); }

    void steps_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<bool>("in");
        QTest::addColumn<double>("to");
        QTest::newRow("in from 1") << 1.0 << true << 1.25;
        QTest::newRow("out from 2") << 2.0 << false << 1.75;
        QTest::newRow("in stops at 3") << 3.0 << true << 3.0;
        QTest::newRow("out stops at 1") << 1.0 << false << 1.0;
        QTest::newRow("in from between steps") << 2.1 << true << 2.25;
        QTest::newRow("out from between steps") << 2.1 << false << 2.0;
    }
    void steps() {
        QFETCH(double, from);
        QFETCH(bool, in);
        QFETCH(double, to);
        Zoom z;
        QVERIFY(z.set(from));
        in ? z.stepIn() : z.stepOut();
        QCOMPARE(z.factor(), to);
    }

    // The screen's room cuts a larger factor, now and later, and says so.
    void roomLimitsTheFactor() {
        Zoom z;
        QSignalSpy limited(&z, &Zoom::limitedByScreen);
        QVERIFY(z.set(2.5));
        z.setRoom(1.6);
        QCOMPARE(z.factor(), 1.6);
        QCOMPARE(limited.count(), 1);
        QVERIFY(z.set(3));
        QCOMPARE(z.factor(), 1.6);
        z.stepIn();
        QCOMPARE(z.factor(), 1.6);
        QCOMPARE(limited.count(), 3);
        z.stepOut();
        QCOMPARE(z.factor(), 1.5);
        z.setRoom(0.5); // not even the design's size fits: it stays
        QCOMPARE(z.room(), Zoom::Smallest);
        QCOMPARE(z.factor(), Zoom::Smallest);
    }

    void refusesFactorsOutsideItsRange() {
        Zoom z;
        QVERIFY(z.set(2));
        for (const double bad : {0.5, 3.01, -1.0, std::nan("")})
            QVERIFY(!z.set(bad));
        QCOMPARE(z.factor(), 2.0);
    }

    // The factor as the command line's --zoom gives it; 0 for a refused one.
    void factorFromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("factor");
        QTest::newRow("2") << "2" << 2.0;
        QTest::newRow("1.5") << "1.5" << 1.5;
        QTest::newRow("smallest") << "1" << 1.0;
        QTest::newRow("largest") << "3" << 3.0;
        QTest::newRow("too small") << "0.5" << 0.0;
        QTest::newRow("too large") << "4" << 0.0;
        QTest::newRow("not a number") << "big" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("not a number at all") << "nan" << 0.0;
    }
    void factorFromText() {
        QFETCH(QString, text);
        QFETCH(double, factor);
        QCOMPARE(Zoom::parse(text).value_or(0.0), factor);
    }

    // Every control of the board stands at its designed place times the
    // factor (within the rounding of each value), and Ctrl+0 brings back
    // the designed places exactly.
    void boardScalesUniformly_data() {
        QTest::addColumn<double>("factor");
        QTest::newRow("2") << 2.0;
        QTest::newRow("1.25") << 1.25;
        QTest::newRow("3") << 3.0;
    }
    void boardScalesUniformly() {
        QFETCH(double, factor);
        for (const Control name : {Control::Imafa, Control::Imayes, Control::Lblpafin, Control::LblQuit})
            model().setVisible(name, true);
        const QHash<QString, QRect> designed = controlPlaces();
        QVERIFY(zoom().set(factor));
        QCOMPARE(board().centralWidget()->size(), (QSizeF(619, 499) * factor).toSize());
        for (auto [name, place] : designed.asKeyValueRange()) {
            const QRect zoomed = control(name) ? control(name)->geometry() : QRect();
            const QRectF expected(QPointF(place.topLeft()) * factor, QSizeF(place.size()) * factor);
            // Each value is rounded at 1x (the poll chart outwards, up to a
            // whole pixel that the factor multiplies) and again at the factor.
            const double slack = factor + 1;
            QVERIFY2(qAbs(zoomed.x() - expected.x()) <= slack && qAbs(zoomed.y() - expected.y()) <= slack &&
                         qAbs(zoomed.width() - expected.width()) <= slack &&
                         qAbs(zoomed.height() - expected.height()) <= slack,
                     qPrintable(name));
        }
        QTest::keyClick(&board(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(zoom().factor(), 1.0);
        QCOMPARE(controlPlaces(), designed);
        QCOMPARE(board().centralWidget()->size(), QSize(619, 499));
    }

    // At 2x a picture on the board is exactly the store's picture painted
    // for twice its size: every opaque pixel matches.
    void picturesArePaintedForTheZoomedSize() {
        QVERIFY(zoom().set(2));
        const QWidget* panel = control(Control::Imaansa);
        const QImage painted = f->pictures.pixmap(QStringLiteral("Imaansa"), 2).toImage();
        QCOMPARE(painted.size(), panel->size());
        const QImage shown = boardImage().copy(panel->geometry());
        int opaque = 0;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                if (painted.pixelColor(x, y).alpha() < 255)
                    continue;
                ++opaque;
                QCOMPARE(shown.pixelColor(x, y), painted.pixelColor(x, y));
            }
        }
        QVERIFY(opaque > painted.width() * painted.height() / 2);
    }

    // A label's text keeps its lines and grows with the factor.
    void textGrowsWithTheBoard() {
        const Control question = Control::LblQuestion;
        model().setText(question, QStringLiteral("ما كتلة جسم حجمه 2 سم مكعب وكثافته 3 جم لكل سم مكعب؟"));
        const QRect at1 = inkBox(control(question)->grab().toImage());
        QVERIFY(zoom().set(2));
        const QRect at2 = inkBox(control(question)->grab().toImage());
        QVERIFY(!at1.isEmpty());
        QVERIFY2(qAbs(at2.width() - 2 * at1.width()) <= 4 && qAbs(at2.height() - 2 * at1.height()) <= 4,
                 qPrintable(QStringLiteral("%1x%2 then %3x%4")
                                .arg(at1.width())
                                .arg(at1.height())
                                .arg(at2.width())
                                .arg(at2.height())));
    }

    void keysStepTheZoom() {
        board().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&board()));
        QTest::keyClick(&board(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(zoom().factor(), 1.25);
        QTest::keyClick(&board(), Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(zoom().factor(), 1.5);
        QTest::keyClick(&board(), Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(zoom().factor(), 1.25);
        QTest::keyClick(&board(), Qt::Key_Plus);
        QCOMPARE(zoom().factor(), 1.25);
    }

    // The dialog and the backdrop grow with the board, also while open.
    void dialogAndBackdropFollow() {
        MessageDialogWindow& dialog = TestAccess<GameWindows>::messageDialog(f->windows);
        model().setVisible(Control::FrmMsgbox, true);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(&dialog, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(&dialog, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(&dialog, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(zoom().factor(), 2.0);
        QCOMPARE(dialog.size(), QSize(468, 192));
        QCOMPARE(dialog.findChild<QWidget*>(controlName(Control::CmdYes))->geometry(),
                 pixelRect(model()[Control::CmdYes], 2));
        QCOMPARE(dialog.findChild<QWidget*>(controlName(Control::Lblmsg))->geometry(),
                 pixelRect(model()[Control::Lblmsg], 2));
        // The backdrop grows as far as the screen has room for it.
        const BackdropWindow& backdrop = TestAccess<GameWindows>::backdrop(f->windows);
        const QSizeF room = backdrop.screen()->availableGeometry().size();
        QCOMPARE(backdrop.scale(), std::min({2.0, room.width() / 1024, room.height() / 768}));
        QCOMPARE(backdrop.size(), (QSizeF(1024, 768) * backdrop.scale()).toSize());
    }

    // The information dialog grows too: its size, page text and buttons.
    void informationDialogFollows() {
        InfoDialogWindow& dialog = TestAccess<GameWindows>::infoDialog(f->windows);
        const QSize designed = dialog.size();
        zoom().set(2);
        QCOMPARE(dialog.size(), designed * 2);
        for (const Control name : {Control::LblInfo, Control::Lblno, Control::CmdNext, Control::CmdPre})
            QCOMPARE(dialog.findChild<QWidget*>(controlName(name))->geometry(), pixelRect(model()[name], 2));
        zoom().reset();
        QCOMPARE(dialog.size(), designed);
    }
};

QTEST_MAIN(ZoomTest)
#include "tst_zoom.moc"
