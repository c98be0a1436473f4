// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The information dialog's window: it opens modal from the help menu,
// centred on the screen, with its controls at their designed places; the
// player pages with the buttons (or their access keys) and closes it with the
// close box; the board's timers keep ticking while it is up.

#include "WindowsFixture.h"
#include "support/TestPlatform.h"
#include "support/WindowsAccess.h"
#include "ui/Program.h"
#include "ui/controls/LabelControl.h"
#include "ui/windows/BoardWindow.h"
#include "ui/windows/InfoDialogWindow.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace zenvara;

namespace {

// A mark of dark ink in a button's caption: the columns it covers, left to
// right, and in each the top and bottom row of its ink.
struct Ink {
    QList<int> columns;
    QHash<int, QPair<int, int>> rows;
    int height(int column) const { return rows[column].second - rows[column].first + 1; }
};

// The caption's marks on the button's light face, inside its rim and its
// pointed ends (which reach a third of the button's height in from each
// side), with their smoothed edges, split where at least four blank columns
// lie between them.
QList<Ink> inkMarks(const QImage& image) {
    const int ends = image.height() / 3;
    const QRect face = image.rect().adjusted(ends, 4, -ends, -4);
    QList<Ink> marks;
    int lastInk = -100;
    for (int x = face.left(); x <= face.right(); ++x) {
        int top = -1, bottom = -1;
        for (int y = face.top(); y <= face.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 180) {
                bottom = y;
                if (top < 0)
                    top = y;
            }
        }
        if (top < 0)
            continue;
        if (x - lastInk > 4)
            marks.append(Ink());
        marks.last().columns.append(x);
        marks.last().rows[x] = {top, bottom};
        lastInk = x;
    }
    return marks;
}

} // namespace

class InfoDialogWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowsFixture> f;

    InfoDialogWindow& dialog() { return TestAccess<GameWindows>::infoDialog(f->windows); }
    QPushButton* button(Control name) { return dialog().findChild<QPushButton*>(controlName(name)); }
    QString pageBox() { return dialog().findChild<QLabel*>(controlName(Control::Lblno))->text(); }

    // Chooses the help menu's item on the board; `whileOpen` acts on the
    // dialog once it is the active window, then its close box is used.
    void openFromMenu(const std::function<void()>& whileOpen) {
        bool done = false;
        f->platform.setPlayer([&] {
            if (done || !dialog().isVisible())
                return false;
            // A dialog counts as active while its board is; wait for the dialog itself.
            if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog(); }))
                return false;
            whileOpen();
            // The close box: the window itself stays open until the game hides it.
            const bool closedByWindow = dialog().close();
            done = !closedByWindow;
            return true;
        });
        f->windows.board().findChild<QAction*>(controlName(Control::minfo))->trigger();
        QVERIFY(done);
        QVERIFY(!dialog().isVisible());
    }

    // A button as the open dialog shows it on the screen: a widget's own
    // grab() draws a caption in another direction than its window does.
    QImage shownButton(Control name) {
        f->board.setVisible(Control::FrmHelp, true);
        // Once active, the dialog is on page 1, where "previous" is hidden.
        if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog(); }))
            return {};
        f->board.setVisible(name, true);
        QPushButton* shown = button(name);
        shown->repaint();
        QImage image;
        // Until the button's first frame has reached the screen.
        const bool drawn = QTest::qWaitFor([&] {
            image =
                dialog()
                    .screen()
                    ->grabWindow(dialog().winId(), shown->x(), shown->y(), shown->width(), shown->height())
                    .toImage();
            return !inkMarks(image).isEmpty();
        });
        return drawn ? image : QImage();
    }

    // Alt with a letter, as the keyboard sends it.
    void pressAlt(QChar letter) {
        QTest::sendKeyEvent(QTest::Press, &dialog(), Qt::Key(letter.unicode()), QString(letter),
                            Qt::AltModifier);
        QTest::sendKeyEvent(QTest::Release, &dialog(), Qt::Key(letter.unicode()), QString(letter),
                            Qt::AltModifier);
    }

private slots:
    // As in the program, which reads right to left.
    void initTestCase() { QApplication::setLayoutDirection(Qt::RightToLeft); }
    void init() {
        f = std::make_unique<test::WindowsFixture>();
        f->board.setVisible(Control::FrmBoard2, true);
        // The board's own activation must not arrive after the dialog's.
        QVERIFY(QTest::qWaitForWindowActive(&f->windows.board()));
    }
    void cleanup() { f.reset(); }

    void opensModalCentredOnPageOne() {
        QWidget* modal = nullptr;
        QString title, number, text;
        bool previous = true, next = false;
        QPoint centre;
        openFromMenu([&] {
            modal = QApplication::activeModalWidget();
            title = dialog().windowTitle();
            number = pageBox();
            previous = button(Control::CmdPre)->isVisible();
            next = button(Control::CmdNext)->isVisible();
            text = dialog().findChild<QLabel*>(controlName(Control::LblInfo))->text();
            centre = dialog().frameGeometry().center();
        });
        QCOMPARE(modal, &dialog());
        QCOMPARE(title, QStringLiteral(" معلومات عن البرنامج"));
        QCOMPARE(number, QStringLiteral("1"));
        QVERIFY(!previous);
        QVERIFY(next);
        // The label breaks lines at LF; the text's CR LF shows as one break.
        QVERIFY(text.startsWith(QStringLiteral("  مع أصدق تمنياتي بالتوفيق   و التفوق \n\n")));
        QVERIFY(!text.contains(u'\r'));
        const QPoint screenCentre = dialog().screen()->availableGeometry().center();
        QVERIFY2(qAbs(centre.x() - screenCentre.x()) <= 1 && qAbs(centre.y() - screenCentre.y()) <= 1,
                 qPrintable(QStringLiteral("%1,%2 %3,%4")
                                .arg(centre.x())
                                .arg(centre.y())
                                .arg(screenCentre.x())
                                .arg(screenCentre.y())));
        QCOMPARE(dialog().size(), QSize(292, 335));
        const Qt::WindowFlags minMax = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
        QCOMPARE(dialog().windowFlags() & minMax, Qt::WindowFlags());
        QVERIFY(dialog().windowFlags() & Qt::WindowCloseButtonHint);
    }

    void controlStandsAtDesignedPlace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("page text") << "LblInfo" << QRect(8, 8, 273, 281);
        QTest::newRow("line, cut at the edge") << "Line1" << QRect(0, 296, 304, 1);
        QTest::newRow("page box") << "Lblno" << QRect(8, 305, 25, 23);
        QTest::newRow("previous") << "CmdPre" << QRect(64, 304, 65, 25);
        QTest::newRow("next") << "CmdNext" << QRect(152, 304, 65, 25);
    }
    void controlStandsAtDesignedPlace() {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        QWidget* control = dialog().findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), pixels);
    }

    void look() {
        for (const Control name : {Control::CmdPre, Control::CmdNext}) {
            QPushButton* shown = button(name);
            QCOMPARE(shown->palette().color(QPalette::Button), QColor(255, 255, 0));
            QCOMPARE(shown->focusPolicy(), Qt::StrongFocus);
        }
        // Each caption as a left-to-right isolate, so its arrow points outwards.
        QCOMPARE(button(Control::CmdPre)->text(), QStringLiteral("\u2066<  &السابق\u2069"));
        QCOMPARE(button(Control::CmdNext)->text(), QStringLiteral("\u2066&التالي  >\u2069"));
        auto* number = dialog().findChild<QLabel*>(controlName(Control::Lblno));
        QVERIFY(number->autoFillBackground());
        QCOMPARE(number->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(number->font().pixelSize(), 16);
        QCOMPARE(number->alignment(), Qt::AlignCenter);
    }

    // As drawn: the caption's arrow stands on the outer side of its word,
    // away from the other button, and points outwards, its tip being its
    // outermost part.
    void arrowsPointOutwards_data() {
        QTest::addColumn<Control>("name");
        QTest::addColumn<bool>("arrowOnTheLeft");
        QTest::newRow("previous, on the left") << Control::CmdPre << true;
        QTest::newRow("next, on the right") << Control::CmdNext << false;
    }
    void arrowsPointOutwards() {
        QFETCH(Control, name);
        QFETCH(bool, arrowOnTheLeft);
        const QList<Ink> marks = inkMarks(shownButton(name));
        QCOMPARE(marks.size(), 2); // the word and the arrow, two spaces apart
        const Ink& arrow = marks[arrowOnTheLeft ? 0 : 1];
        const Ink& word = marks[arrowOnTheLeft ? 1 : 0];
        QVERIFY2(arrow.columns.size() < word.columns.size() / 2,
                 qPrintable(QStringLiteral("arrow %1 px, word %2 px")
                                .arg(arrow.columns.size())
                                .arg(word.columns.size())));
        // The tip is one short stroke; the open side spans the arrow's height.
        const int tip = arrowOnTheLeft ? arrow.columns.first() : arrow.columns.last();
        const int open = arrowOnTheLeft ? arrow.columns.last() : arrow.columns.first();
        QVERIFY2(arrow.height(tip) < arrow.height(open),
                 qPrintable(QStringLiteral("tip %1 px high, open side %2 px")
                                .arg(arrow.height(tip))
                                .arg(arrow.height(open))));
    }

    // The access key is kept, but no underline is drawn beneath its letter,
    // which under a joined Arabic letter shows as a dash apart from the word.
    void accessKeysAreNotUnderlined() {
        for (const Control name : {Control::CmdPre, Control::CmdNext}) {
            const QString caption = f->board[name].text;
            QVERIFY(caption.contains(u'&'));
            const QImage marked = shownButton(name);
            f->board.setText(name, QString(caption).remove(u'&'));
            QCOMPARE(shownButton(name), marked);
        }
    }

    // Clicks on the buttons turn the pages; with sound off "next" requests
    // silence and "previous" does not.
    void pagingByClicks() {
        f->state.SoundOn = 0;
        QStringList seen;
        openFromMenu([&] {
            const auto note = [&] {
                seen.append(pageBox() + (button(Control::CmdPre)->isVisible() ? "P" : "") +
                            (button(Control::CmdNext)->isVisible() ? "N" : ""));
            };
            for (const Control click :
                 {Control::CmdNext, Control::CmdNext, Control::CmdPre, Control::CmdPre}) {
                QTest::mouseClick(button(click), Qt::LeftButton);
                note();
            }
        });
        QCOMPARE(seen, QStringList({"2PN", "3P", "2PN", "1N"}));
        QCOMPARE(f->platform.sounds.size(), 2);
        for (const auto& sound : std::as_const(f->platform.sounds))
            QCOMPARE(sound.number, 112);
    }

    // Both captions mark the same letter (alef) as their access key: where
    // one button shows, Alt with it presses that button.
    void accessKeyPressesTheShownButton() {
        QStringList seen;
        openFromMenu([&] {
            // A pressed access key animates the click: it lands a moment later.
            pressAlt(QChar(0x0627));
            const bool turned = QTest::qWaitFor([&] { return pageBox() != QLatin1String("1"); }, 1000);
            seen.append(turned ? pageBox() : QStringLiteral("not pressed"));
            QTest::mouseClick(button(Control::CmdNext), Qt::LeftButton);
            pressAlt(QChar(0x0627));
            const bool turnedBack = QTest::qWaitFor([&] { return pageBox() != QLatin1String("3"); }, 1000);
            seen.append(turnedBack ? pageBox() : QStringLiteral("not pressed"));
        });
        QCOMPARE(seen, QStringList({"2", "2"}));
    }

    // Away from the dialog and back: it starts again on page 1.
    void returningToTheActiveWindowShowsPageOne() {
        QString before, after;
        openFromMenu([&] {
            QTest::mouseClick(button(Control::CmdNext), Qt::LeftButton);
            before = pageBox();
            QWidget other;
            other.show();
            other.activateWindow();
            QTRY_VERIFY(other.isActiveWindow());
            other.hide();
            dialog().activateWindow();
            QTRY_VERIFY(dialog().isActiveWindow());
            after = pageBox();
        });
        QCOMPARE(before, QStringLiteral("2"));
        QCOMPARE(after, QStringLiteral("1"));
    }

    void tabOrderIsNextThenPrevious() {
        openFromMenu([&] {
            QTest::mouseClick(button(Control::CmdNext), Qt::LeftButton);
            button(Control::CmdNext)->setFocus();
            QTest::keyClick(&dialog(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), button(Control::CmdPre));
        });
    }

    // On the real program's clock (fifty times as fast): with the dialog up
    // the credit labels keep changing colour, and the game goes on once it is
    // closed.
    void boardTimersTickWhileOpen() {
        f.reset();
        QTemporaryDir folder;
        bool ended = false;
        Program program({}, KeptPictures(), testPlatform(folder.path(), ended, 0.02));
        const BoardModel& model = program.model();
        InfoDialogWindow& help = TestAccess<GameWindows>::infoDialog(program.windows());
        int colourChanges = -1;
        quint32 colour = 0;
        QTimer player;
        player.setInterval(10);
        int phase = 0;
        QObject::connect(&player, &QTimer::timeout, [&] {
            const quint32 now = model[Control::Label1].foreColor;
            if (help.isVisible() && now != colour)
                ++colourChanges;
            colour = now;
            if (phase == 0 && program.state().QuestionActive == 1) {
                phase = 1;
                // From its own event: the menu command waits until the dialog closes.
                QTimer::singleShot(0, &player, [&] {
                    program.windows().board().findChild<QAction*>(controlName(Control::minfo))->trigger();
                    phase = 3;
                });
            } else if (phase == 1 && help.isVisible()) {
                phase = 2;
                colourChanges = 0;
                QTimer::singleShot(600, &player, [&] { help.close(); });
            } else if (phase == 3) {
                phase = 4;
                QTimer::singleShot(0, &player, [&] { program.game().click(Control::mexit); });
            } else if (phase == 4 && model[Control::FrmMsgbox].visible) {
                phase = 5;
                QTimer::singleShot(0, &player, [&] { program.game().click(Control::CmdYes); });
            }
        });
        player.start();
        program.run();
        QVERIFY(ended);
        QCOMPARE(phase, 5);
        // Timer5 to Timer7 tick every 20 to 30 ms here: over 600 ms far more than 5 changes.
        QVERIFY2(colourChanges >= 5, qPrintable(QString::number(colourChanges)));
    }
};

QTEST_MAIN(InfoDialogWindowTest)
#include "tst_infodialogwindow.moc"
