// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board window and the backdrop: what they show follows the model, the
// controls stand at their designed places, and the player's clicks, pointer
// moves, menu commands and close requests reach the game.

#include "WindowsFixture.h"
#include "game/BoardDesign.h"
#include "support/GameAccess.h"
#include "support/WindowsAccess.h"
#include "ui/Zoom.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/LabelControl.h"
#include "ui/controls/PictureControl.h"
#include "ui/controls/PollChart.h"
#include "ui/windows/BackdropWindow.h"
#include "ui/windows/BoardWindow.h"

#include <QAction>
#include <QBackingStore>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <array>

using namespace zenvara;

// Runs the real windows, game and model of a fixture against each other from either end. Some
// tests change the model and read the widgets or their pixels; others send pointer events or
// trigger an action and read what the game wrote into its state or back into the model. Widgets
// and actions are found by object name, which controlName derives from the Control value, so a
// renamed object shows up as a null pointer in the tests that check for one. Tests that read the
// board's pixels or point at it go through showBoard first. Each run has its own fixture, so no
// state passes between tests.
class BoardWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowsFixture> f;

    BoardWindow& window() { return f->windows.board(); }
    BoardModel& model() { return f->board; }
    // Searches the whole tree below the window and gives null when no widget has the name, which
    // is why callers check the result before using it. Menu entries are no widgets and need the
    // lookup below.
    QWidget* control(Control name) { return window().findChild<QWidget*>(controlName(name)); }
    // The type asked for decides what is found: this yields the QAction of a menu entry, while
    // menuShowsModel asks for a QMenu to get the menu that holds it.
    QAction* action(Control name) { return window().findChild<QAction*>(controlName(name)); }

    // Shows the board by the model's flag instead of calling show() on the window, so that model
    // and window agree as they do in play. The wait matters to tests that send events to
    // windowHandle() or read the backing store, since both belong to a native window.
    void showBoard() {
        model().setVisible(Control::FrmBoard2, true);
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }
    // A point of the board (below the menu bar) in the window's coordinates.
    QPoint onBoard(QPoint point) { return window().centralWidget()->mapTo(&window(), point); }
    // Renders the central widget and its children afresh, so the picture reflects the model at
    // this moment without waiting for a paint event. Its coordinates start below the menu bar,
    // like the controls' geometry.
    QImage boardImage() { return window().centralWidget()->grab().toImage(); }

private slots:
    // Qt Test calls this before every test function and again before every data row, so each row
    // starts from an untouched model and game state.
    void init() { f = std::make_unique<test::WindowsFixture>(); }
    // Destroys the windows after each row, while the application object still exists.
    void cleanup() { f.reset(); }

    // The entry FrmBoard2 stands for the window itself: its text is the title and its visible flag
    // shows or hides the window. The first check proves that the fixture alone does not show the
    // board.
    void boardFollowsModel() {
        QVERIFY(!window().isVisible());
        showBoard();
        QCOMPARE(window().windowTitle(),
                 QStringLiteral("Zenvara (الصف الأول الإعدادي) (منهج العلوم الجديد2011)"));
        model().setText(Control::FrmBoard2, QStringLiteral("عنوان"));
        QCOMPARE(window().windowTitle(), QStringLiteral("عنوان"));
        model().setVisible(Control::FrmBoard2, false);
        QVERIFY(!window().isVisible());
    }

    void boardHasFixedContentBelowMenu() {
        showBoard();
        const QWidget* content = window().centralWidget();
        QCOMPARE(content->size(), QSize(619, 499));
        // QRect::bottom() is the last row inside the rectangle, hence the + 1: a bar at y 0 that
        // is 24 high has its bottom at 23, and the content starts at 24.
        QCOMPARE(content->y(), window().menuBar()->geometry().bottom() + 1);
        // Equal minimum and maximum sizes are what keep the window from being resized; the next
        // check makes sure that it really stands at that size.
        QCOMPARE(window().minimumSize(), window().maximumSize());
        QCOMPARE(window().size(), window().minimumSize());
        QCOMPARE(window().layoutDirection(), Qt::RightToLeft);
        const Qt::WindowFlags buttons =
            Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
        // Qt fills in default title bar buttons unless this hint is set, so the missing button
        // flags checked next mean something only together with it.
        QVERIFY(window().windowFlags().testFlag(Qt::CustomizeWindowHint));
        // The mask must come out empty: a single one of the three buttons left on fails the check.
        QCOMPARE(window().windowFlags() & buttons, Qt::WindowFlags());
    }

    // QWidget::close() returns false when the close event is ignored. The window, the model's flag
    // and the game are then each checked, because a refused request must leave all three as they
    // were.
    void boardRefusesToClose() {
        showBoard();
        QVERIFY(!window().close());
        QVERIFY(window().isVisible());
        QVERIFY(model()[Control::FrmBoard2].visible);
        QVERIFY(!TestAccess<Game>::programEnded(*f->game));
    }

    // The rectangles are relative to the board's content, at the zoom the fixture starts with. For
    // the money ladder the first and the last step are listed, which pins both ends of the column
    // and the fact that it counts upwards.
    void controlStandsAtDesignedPlace_data() {
        QTest::addColumn<Control>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("question panel") << Control::Imaquest << QRect(40, 288, 537, 49);
        QTest::newRow("answer panel A") << Control::Imaansa << QRect(42, 344, 268, 34);
        QTest::newRow("answer panel C is narrower") << Control::Imaansc << QRect(42, 384, 267, 34);
        QTest::newRow("answer label D") << Control::Lbld << QRect(360, 393, 183, 17);
        QTest::newRow("ladder step 1 at the bottom") << Control::Imamo1 << QRect(451, 264, 123, 13);
        QTest::newRow("ladder step 15 at the top") << Control::Imamo15 << QRect(451, 87, 123, 13);
        QTest::newRow("fifty-fifty icon") << Control::Ima5050 << QRect(56, 132, 81, 50);
        QTest::newRow("final-answer banner") << Control::Imafa << QRect(176, 227, 268, 30);
        QTest::newRow("walk-away label") << Control::LblQuit << QRect(248, 457, 129, 18);
        QTest::newRow("friend's speech frame") << Control::Lblpafout << QRect(140, 84, 145, 198);
    }
    void controlStandsAtDesignedPlace() {
        QFETCH(Control, name);
        QFETCH(QRect, pixels);
        QWidget* widget = control(name);
        QVERIFY(widget);
        // geometry() is relative to the parent, so the parent is checked first: under another
        // parent the same numbers would mean another place.
        QCOMPARE(widget->parentWidget(), window().centralWidget());
        QCOMPARE(widget->geometry(), pixels);
    }

    // This label has a designed position but no designed size. Doubling its text must widen it
    // while the top left corner stays, even though the window is laid out from right to left.
    void creditLabelIsSizedToItsText() {
        auto* credit = qobject_cast<QLabel*>(control(Control::Label2));
        QVERIFY(credit);
        QCOMPARE(credit->pos(), QPoint(40, 32));
        QCOMPARE(credit->size(), credit->sizeHint());
        // Taken before the text changes, since the label resizes with the model and its old width
        // would be gone.
        const int width = credit->width();
        model().setText(Control::Label2, credit->text() + credit->text());
        QVERIFY(credit->width() > width);
        QCOMPARE(credit->pos(), QPoint(40, 32));
    }

    void labelFollowsModel() {
        auto* question = qobject_cast<LabelControl*>(control(Control::LblQuestion));
        QVERIFY(question);
        // Sizes are compared through boardFont, so the test follows that function's conversion
        // from the design's sizes to pixels and does not repeat it.
        QCOMPARE(question->font().pixelSize(), boardFont(8.25).pixelSize());
        model().setText(Control::LblQuestion, QStringLiteral("ما وحدة الكثافة؟"));
        model().setForeColor(Control::LblQuestion, Colour::Yellow);
        model().setFontSize(Control::LblQuestion, 24);
        QCOMPARE(question->text(), QStringLiteral("ما وحدة الكثافة؟"));
        QCOMPARE(question->textColour(), QColor(255, 255, 0));
        QCOMPARE(question->font().pixelSize(), boardFont(24).pixelSize());
        QCOMPARE(question->font().family(), boardFont(24).family());
        QVERIFY(question->font().bold());
        // The board is never shown in this test, so isVisible() would be false whatever the model
        // says. isHidden() tells whether the label itself was hidden.
        model().setVisible(Control::LblQuestion, false);
        QVERIFY(question->isHidden());
    }

    // The three Arabic credit lines stand 16 px apart (at zoom 1) in a 19 px
    // font, closer than an Arabic line's letters reach above and below it, so
    // the rows of one line's ink and the next one's overlap somewhat. In a
    // calligraphic face one line's descenders run deep into the next one's
    // ascenders; the rows holding ink of both lines must stay within a third
    // of the distance between the lines.
    void creditLinesKeepApart_data() {
        QTest::addColumn<double>("zoom");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
    }
    // Measures each line's ink on its own and compares neighbours afterwards. On the board the
    // overlapping rows of two lines could not be told apart.
    void creditLinesKeepApart() {
        QFETCH(double, zoom);
        // The zoom comes first because the labels' sizes, positions and fonts are all read
        // afterwards in zoomed pixels.
        QVERIFY(f->windows.zoom().set(zoom));
        // Each line's place, and its first and last row of ink in the board's
        // device pixels, from its text painted alone.
        QList<int> tops;
        // Holds the first and last inked row of each line, both inclusive and counted from the top
        // of the board.
        QList<QPair<int, int>> ink;
        for (const Control name : {Control::Label2, Control::Label3, Control::Label5}) {
            auto* label = qobject_cast<LabelControl*>(control(name));
            QVERIFY(label);
            QImage text(label->size(), QImage::Format_ARGB32_Premultiplied);
            text.fill(Qt::transparent);
            QPainter painter(&text);
            // Paints the text alone onto a transparent image, so neither the board nor a
            // neighbouring label can count as ink.
            label->paintText(painter);
            // The painter has to let go of the image before its pixels are read.
            painter.end();
            // -1 means that no ink has been met yet; row 0 is a valid answer and could not serve
            // as the mark.
            int first = -1, last = -1;
            for (int y = 0; y < text.height(); ++y)
                for (int x = 0; x < text.width(); ++x)
                    if (qAlpha(text.pixel(x, y)) > 0) {
                        // The first inked row is kept once found, while the last one moves down
                        // with each further inked row. One inked pixel settles a row, hence the
                        // break.
                        first = first < 0 ? y : first;
                        last = y;
                        break;
                    }
            // A line without ink would leave -1 in both places and make the sums below
            // meaningless.
            QVERIFY2(first >= 0, qPrintable(controlName(name)));
            tops.append(label->y());
            ink.append({label->y() + first, label->y() + last});
        }
        for (int i = 0; i + 1 < ink.size(); ++i) {
            // Both ends are inclusive, hence the + 1: ink down to row 60 and the next line's from
            // row 56 share rows 56 to 60, which is 5. Lines that do not touch give zero or less
            // and pass.
            const int shared = ink[i].second - ink[i + 1].first + 1;
            const QString rows = QStringLiteral("lines %1 (rows %2-%3) and %4 (rows %5-%6) share %7 rows")
                                     .arg(i + 1)
                                     .arg(ink[i].first)
                                     .arg(ink[i].second)
                                     .arg(i + 2)
                                     .arg(ink[i + 1].first)
                                     .arg(ink[i + 1].second)
                                     .arg(shared);
            // Logged for passing pairs too, so the margin left can be read from the output of a
            // good run.
            qInfo("%s", qPrintable(rows));
            QVERIFY2(3 * shared <= tops[i + 1] - tops[i], qPrintable(rows));
        }
    }

    // Only the labels drawn on a coloured ground paint their back colour.
    void labelBackground_data() {
        // For an opaque label the ground column is the colour that must show; for a transparent
        // one it is the colour that must not.
        QTest::addColumn<Control>("name");
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("ground");
        QTest::newRow("walk-away: white on dark blue")
            << Control::LblQuit << true << QColor(255, 255, 255) << QColor(0, 0, 128);
        QTest::newRow("friend's words: cyan on dark blue")
            << Control::Lblpafin << true << QColor(0, 255, 255) << QColor(0, 0, 128);
        QTest::newRow("poll percentage: white on black")
            << Control::Lblg2 << true << QColor(255, 255, 255) << QColor(0, 0, 0);
        QTest::newRow("answer text is transparent")
            << Control::Lblb << false << QColor(255, 255, 255) << QColor(0, 0, 0);
        QTest::newRow("question text is transparent")
            << Control::LblQuestion << false << QColor(0, 0, 255) << QColor(255, 255, 255);
    }
    void labelBackground() {
        QFETCH(Control, name);
        QFETCH(bool, opaque);
        QFETCH(QColor, text);
        QFETCH(QColor, ground);
        showBoard();
        // A label the game has hidden would leave the board's own pixels at the corner, so each
        // one is shown before the picture is taken.
        model().setVisible(name, true);
        auto* label = qobject_cast<LabelControl*>(control(name));
        QVERIFY(label);
        QCOMPARE(label->textColour(), text);
        QCOMPARE(label->autoFillBackground(), opaque);
        // One pixel in from the corner lies inside the label but away from the middle of its text,
        // so it is the ground that is sampled.
        const QColor corner = boardImage().pixelColor(label->geometry().topLeft() + QPoint(1, 1));
        // One comparison serves both kinds: the walk-away label's corner must equal its dark blue,
        // while the corner of the answer text must be something other than black.
        QCOMPARE(corner == ground, opaque);
    }

    void pictureFollowsModel() {
        showBoard();
        auto* panel = qobject_cast<PictureControl*>(control(Control::Imaansa));
        QVERIFY(panel);
        // Left of the answer text, where only the panel shows.
        const QPoint inside(10, panel->height() / 2);
        // The point is an offset within the panel; adding the panel's corner turns it into board
        // coordinates, and the same offset later reads the picture itself.
        const QColor resting = boardImage().pixelColor(panel->geometry().topLeft() + inside);
        model().setPicture(Control::Imaansa, QStringLiteral("Imaansag"));
        QCOMPARE(panel->picture(), QStringLiteral("Imaansag"));
        const QColor marked = boardImage().pixelColor(panel->geometry().topLeft() + inside);
        QCOMPARE(marked, f->pictures.pixmap(QStringLiteral("Imaansag"), 1).toImage().pixelColor(inside));
        // Without this the test could pass on two pictures that happen to have the same colour at
        // this point, and would prove no change.
        QVERIFY(marked != resting);
    }

    void visibilityFollowsModel() {
        QWidget* banner = control(Control::Imafa);
        QVERIFY(banner);
        // The banner starts hidden, so showing it is a real change. The test reads the explicit
        // hidden flag because the board itself stays unshown.
        QVERIFY(banner->isHidden());
        model().setVisible(Control::Imafa, true);
        QVERIFY(!banner->isHidden());
        model().setVisible(Control::Imafa, false);
        QVERIFY(banner->isHidden());
    }

    // The red part grows by two with each slice, from 16 at the bottom: slice 1 gives 18 and slice
    // 99 gives 16 + 2 * 99 = 214. Neighbouring slices therefore differ, and a pixel can be tied to
    // one slice.
    void pollSliceColour_data() {
        QTest::addColumn<int>("slice");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("bottom slice") << 0 << QColor(16, 255, 255);
        QTest::newRow("second slice") << 1 << QColor(18, 255, 255);
        QTest::newRow("top slice") << 99 << QColor(214, 255, 255);
    }
    void pollSliceColour() {
        QFETCH(int, slice);
        QFETCH(QColor, colour);
        QCOMPARE(PollChart::sliceColour(slice), colour);
    }

    // Columns A to D hold 100, 0, 50 and 1 slices; each row looks at the
    // middle of one slice of one column.
    void pollColumnsShowTheirCounts_data() {
        // Slices count from 0 at the bottom, so a column of n shows slices 0 to n - 1. The half
        // column holds 50, and its rows test both sides of that edge: 49 is there and 50 is not.
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("columnLeft");
        QTest::addColumn<int>("slice");
        QTest::addColumn<bool>("shown");
        QTest::newRow("full column, bottom slice") << "Lblcola" << 4580 << 0 << true;
        QTest::newRow("full column, top slice") << "Lblcola" << 4580 << 99 << true;
        QTest::newRow("empty column") << "Lblcolb" << 5060 << 0 << false;
        QTest::newRow("half column, its last slice") << "Lblcolc" << 5550 << 49 << true;
        QTest::newRow("half column, above its count") << "Lblcolc" << 5550 << 50 << false;
        QTest::newRow("single slice") << "Lblcold" << 6030 << 0 << true;
    }
    void pollColumnsShowTheirCounts() {
        QFETCH(QString, column);
        QFETCH(int, columnLeft);
        QFETCH(int, slice);
        QFETCH(bool, shown);
        showBoard();
        const int counts[] = {100, 0, 50, 1};
        const Control columns[] = {Control::Lblcola, Control::Lblcolb, Control::Lblcolc, Control::Lblcold};
        for (int i = 0; i < 4; ++i)
            model().setCount(columns[i], counts[i]);
        // Slices stack upwards, so the top edge falls by 23 units for each one. Slice 0 starts at
        // 3865 and slice 99 at 3865 - 2277 = 1588.
        const int sliceTop = 3865 - 23 * slice;
        // Adds half a slice and half a column, then divides by 15 to reach pixels. For column A,
        // slice 99, that is 4760 / 15 = 317 across and 1600 / 15 = 106 down, in whole numbers.
        const QPoint middle((columnLeft + 180) / 15, (sliceTop + 12) / 15);
        // An absent slice need only differ from its own colour; what the board shows there instead
        // is left open.
        QCOMPARE(boardImage().pixelColor(middle) == PollChart::sliceColour(slice), shown);
    }

    // Each row moves the pointer to a point of the board and looks at the
    // picture the game gives a control in answer.
    void pointerMoveReachesGame_data() {
        // The two answer rows point at the same panel, once on its bare left end and once where
        // the answer's label lies over it, so a label must pass on what happens above its panel.
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<Control>("control");
        QTest::addColumn<QString>("picture");
        QTest::newRow("answer panel C") << QPoint(61, 401) << Control::Imaansc << "Imaanscs";
        QTest::newRow("answer label C lights its panel")
            << QPoint(201, 401) << Control::Imaansc << "Imaanscs";
        QTest::newRow("yes icon") << QPoint(341, 272) << Control::Imayes << "Imayon";
        QTest::newRow("bare board rests the no icon") << QPoint(330, 30) << Control::Imano << "Imanoff";
        QTest::newRow("poll icon lights") << QPoint(96, 260) << Control::Imaata << "Imaatah";
    }
    void pointerMoveReachesGame() {
        QFETCH(QPoint, point);
        QFETCH(Control, control);
        QFETCH(QString, picture);
        // One set-up serves all rows: a question open to input with answer C on, and the prompt's
        // controls shown so that they can be pointed at.
        f->state.InputOn = 1;
        f->state.QuestionActive = 1;
        f->state.AnswerCOn = 1;
        for (const Control prompt : {Control::Imafa, Control::Imayes, Control::Imano})
            model().setVisible(prompt, true);
        // Starts the icon from its other picture, so that the bare-board row sees it change back
        // instead of finding it at rest already.
        model().setPicture(Control::Imano, QStringLiteral("Imanon"));
        showBoard();
        // The event goes to the native window, not to a widget, so Qt itself has to find the
        // control under the point, as it does for a real pointer.
        QTest::mouseMove(window().windowHandle(), onBoard(point));
        // Reads the model and not the widget: the picture there is the game's answer to the move.
        QCOMPARE(model()[control].picture, picture);
    }

    // ConfirmDone and ConfirmYes are both listed because ConfirmYes is 0 after a No as well as
    // when nothing was clicked. ConfirmDone tells the two apart.
    void clickReachesGame_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("chosenAnswer");
        QTest::addColumn<int>("confirmDone");
        QTest::addColumn<int>("confirmYes");
        QTest::newRow("answer panel C") << QPoint(61, 401) << 3 << 0 << 0;
        QTest::newRow("answer label C") << QPoint(201, 401) << 3 << 0 << 0;
        QTest::newRow("yes icon") << QPoint(341, 272) << 0 << 1 << 1;
        QTest::newRow("no icon") << QPoint(262, 272) << 0 << 1 << 0;
    }
    void clickReachesGame() {
        QFETCH(QPoint, point);
        QFETCH(int, chosenAnswer);
        QFETCH(int, confirmDone);
        QFETCH(int, confirmYes);
        GameState& s = f->state;
        s.InputOn = 1;
        s.QuestionActive = 1;
        s.AnswerCOn = 1;
        model().setVisible(Control::Imayes, true);
        model().setVisible(Control::Imano, true);
        showBoard();
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, onBoard(point));
        // The fields are converted to int because QCOMPARE wants both sides to be of the same type
        // as the fetched columns.
        QCOMPARE(int(s.ChosenAnswer), chosenAnswer);
        QCOMPARE(int(s.ConfirmDone), confirmDone);
        QCOMPARE(int(s.ConfirmYes), confirmYes);
    }

    // Every row lists all three marks, so a click must spend its own lifeline and leave the other
    // two alone.
    void lifelineClickReachesGame_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QList<int>>("used"); // FiftyUsed, FriendUsed, PollUsed
        QTest::newRow("fifty-fifty") << QPoint(96, 156) << QList<int>{1, 0, 0};
        QTest::newRow("friend") << QPoint(96, 208) << QList<int>{0, 1, 0};
        QTest::newRow("poll") << QPoint(96, 260) << QList<int>{0, 0, 1};
    }
    void lifelineClickReachesGame() {
        QFETCH(QPoint, point);
        GameState& s = f->state;
        // Sets up a running question at level 1 with all four answers on, for the lifelines to
        // work on.
        s.InputOn = s.QuestionActive = s.Level = 1;
        s.CorrectAnswer = QStringLiteral("1");
        s.AnswerAOn = s.AnswerBOn = s.AnswerCOn = s.AnswerDOn = 1;
        showBoard();
        QTest::mouseClick(window().windowHandle(), Qt::LeftButton, {}, onBoard(point));
        // QTEST compares with the current row's column directly, so there is no QFETCH for it. The
        // extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QTEST((QList<int>{s.FiftyUsed, s.FriendUsed, s.PollUsed}), "used");
    }

    // The two points are those of the yes and no icons in clickReachesGame, where a full click on
    // either sets ConfirmDone. Here it must stay 0, so neither icon took half a click for a whole
    // one.
    void pressAndReleaseOnDifferentControlsIsNoClick() {
        model().setVisible(Control::Imayes, true);
        model().setVisible(Control::Imano, true);
        showBoard();
        QTest::mousePress(window().windowHandle(), Qt::LeftButton, {}, onBoard(QPoint(341, 272)));
        QTest::mouseRelease(window().windowHandle(), Qt::LeftButton, {}, onBoard(QPoint(262, 272)));
        QCOMPARE(int(f->state.ConfirmDone), 0);
    }

    // The second press of a double click is no second click: the walk-away
    // question comes once.
    void doubleClickIsOneClick() {
        f->state.InputOn = 1;
        f->state.Level = 1;
        int questions = 0;
        // Plays the pupil's part. It does nothing until the message box is up, then counts the
        // question and declines it with No, so that a second question could come up and be counted
        // too.
        f->platform.setPlayer([&] {
            if (!model()[Control::FrmMsgbox].visible)
                return false;
            ++questions;
            f->game->click(Control::CmdNo);
            return true;
        });
        model().setVisible(Control::LblQuit, true);
        showBoard();
        // mouseDClick sends two presses and two releases. If both pairs counted as clicks, the
        // walk-away question would be asked twice and the count would be 2.
        QTest::mouseDClick(window().windowHandle(), Qt::LeftButton, {},
                           onBoard(control(Control::LblQuit)->geometry().center()));
        QCOMPARE(questions, 1);
    }

    // The menus as the board's load step leaves them: confirmation and sound
    // are on, so their "yes" items are disabled.
    void menuShowsModel_data() {
        // The column "in" names the menu that holds the entry; an empty string stands for the menu
        // bar itself.
        QTest::addColumn<Control>("name");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("game menu") << Control::mgame << ""
                                   << "اللعبة" << true;
        QTest::newRow("exit") << Control::mexit << "mgame"
                              << "خروج" << true;
        QTest::newRow("options menu") << Control::moptions << ""
                                      << "خيارات" << true;
        QTest::newRow("confirmation") << Control::mansconfirm << "moptions"
                                      << "تأكيد الإجابة" << true;
        QTest::newRow("confirmation on") << Control::mconon << "mansconfirm"
                                         << "نعم" << false;
        QTest::newRow("confirmation off") << Control::mconoff << "mansconfirm"
                                          << "لا" << true;
        QTest::newRow("sound") << Control::msound << "moptions"
                               << "الصوت" << true;
        QTest::newRow("sound on") << Control::mson << "msound"
                                  << "نعم" << false;
        QTest::newRow("sound off") << Control::msoff << "msound"
                                   << "لا" << true;
        QTest::newRow("background tune") << Control::mbso << "moptions"
                                         << "خلفية صوتية" << true;
        QTest::newRow("tune 1") << Control::mtr1 << "mbso"
                                << "نغمة1" << true;
        QTest::newRow("tune 2") << Control::mtr2 << "mbso"
                                << "نغمة2" << true;
        QTest::newRow("help menu") << Control::mhelp << ""
                                   << "المساعدة" << true;
        QTest::newRow("information") << Control::minfo << "mhelp"
                                     << "معلومات" << true;
    }
    void menuShowsModel() {
        QFETCH(Control, name);
        QFETCH(QString, in);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        // These two calls bring about the state the rows expect, since the test sets the model
        // directly and does not rely on the load step.
        model().setEnabled(Control::mconon, false);
        model().setEnabled(Control::mson, false);
        QAction* item = action(name);
        QVERIFY(item);
        QCOMPARE(item->text(), caption);
        QCOMPARE(item->isEnabled(), enabled);
        // The cast gives both arms of the conditional one common type, as a menu bar and a menu
        // are different classes.
        QObject* holder =
            in.isEmpty() ? static_cast<QObject*>(window().menuBar()) : window().findChild<QMenu*>(in);
        QVERIFY(holder);
        // An action knows the objects it was added to, which shows that the entry hangs in the
        // right menu without opening it.
        QVERIFY(item->associatedObjects().contains(holder));
    }

    // Of the two entries the one in force is disabled. Choosing "off" must therefore clear the
    // state and swap which entry can be chosen. trigger() does nothing on a disabled action, so
    // this also needs mconoff to be enabled beforehand.
    void menuCommandReachesGame() {
        model().setEnabled(Control::mconon, false);
        f->state.ConfirmOn = 1;
        action(Control::mconoff)->trigger();
        QCOMPARE(int(f->state.ConfirmOn), 0);
        QVERIFY(!action(Control::mconoff)->isEnabled());
        QVERIFY(action(Control::mconon)->isEnabled());
    }

    void backdropFollowsModel() {
        BackdropWindow& backdrop = TestAccess<GameWindows>::backdrop(f->windows);
        QVERIFY(!backdrop.isVisible());
        model().setVisible(Control::Form1, true);
        QVERIFY(QTest::qWaitForWindowExposed(&backdrop));
        // The design's 1024 x 768, or as much of it as the screen has room for.
        const QRect room = backdrop.screen()->availableGeometry();
        // The frame is measured, not just the content, so a title bar counts towards the space the
        // screen has.
        QVERIFY(room.contains(backdrop.frameGeometry()));
        QCOMPARE(backdrop.size(), (QSizeF(1024, 768) * backdrop.scale()).toSize());
        // A reduced backdrop must fill the room in at least one direction, give or take a pixel of
        // rounding. Without a frame, a room 700 high gives the scale 700 / 768 and a window of 933
        // x 700, and the height meets the condition.
        QVERIFY(backdrop.scale() == 1 || backdrop.frameGeometry().width() >= room.width() - 1 ||
                backdrop.frameGeometry().height() >= room.height() - 1);
        QCOMPARE(backdrop.layoutDirection(), Qt::RightToLeft);
        QVERIFY(!backdrop.close());
        model().setVisible(Control::Form1, false);
        QVERIFY(!backdrop.isVisible());
    }

    // The credit labels change colour about twice a second for the whole run:
    // each change repaints that label's area (the board beneath it and any
    // label overlapping it included), and nothing else of the board: on the
    // window's pixels, and in what Qt is asked to repaint.
    void creditLabelColourChangeRepaintsOnlyItsArea_data() {
        QTest::addColumn<Control>("name");
        QTest::newRow("Label1") << Control::Label1;
        QTest::newRow("Label5") << Control::Label5;
    }
    // Checks the change in two ways, because neither is enough alone: the spy sees the paint
    // events Qt delivers but not pixels written straight to the backing store, and the comparison
    // of pixels does not see a needless repaint that draws the same again.
    void creditLabelColourChangeRepaintsOnlyItsArea() {
        QFETCH(Control, name);
        showBoard();
        QWidget* label = control(name);
        QWidget* board = window().centralWidget();
        // Lets the paints still due from showing the window finish, so that they are neither
        // recorded by the spy nor taken for an effect of the colour change.
        QCoreApplication::processEvents();
        const QRect before = label->geometry();

        struct PaintSpy : QObject {
            QList<std::pair<QWidget*, QRect>> painted; // each widget's painted area, in board coordinates
            QWidget* board = nullptr;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::Paint) {
                    auto* widget = static_cast<QWidget*>(watched);
                    // The bounding rectangle of the painted region is the strict choice: two small
                    // areas far apart count as everything between them.
                    const QRect area = static_cast<QPaintEvent*>(event)->region().boundingRect();
                    painted.append({widget, QRect(widget->mapTo(board, area.topLeft()), area.size())});
                }
                // Returning false passes the event on, so the widgets still paint as usual.
                return false;
            }
        } spy;
        // Set before the filters go in, since the spy needs the board to convert its coordinates.
        spy.board = board;
        // findChildren leaves out the window itself, so it gets its filter separately.
        window().installEventFilter(&spy);
        for (QWidget* widget : window().findChildren<QWidget*>())
            widget->installEventFilter(&spy);

        // The cast gives null on a platform whose backing store is not a QImage, and the test then
        // stops at the next check.
        const auto* store = dynamic_cast<const QImage*>(window().backingStore()->paintDevice());
        QVERIFY(store);
        // A copy of its own keeps the old pixels, while store goes on pointing at the live image
        // that is waited on below.
        const QImage old = store->copy();
        const quint32 green = 0x00FF00;
        // Setting the colour a label already has would change no pixel, and the wait below would
        // run out.
        QVERIFY(model()[name].foreColor != green);
        model().setForeColor(name, green);
        // The window's pixels change, and only within the label.
        QTRY_VERIFY(*store != old);
        QCOMPARE(qobject_cast<LabelControl*>(label)->textColour(), QColor(Qt::green));
        // The area measured before the change is the limit for everything below, so the label must
        // not have moved or grown.
        QCOMPARE(label->geometry(), before);
        // The backing store covers the whole window, menu bar included, so the label's place is
        // moved from board to window coordinates before it is compared with store pixels.
        const QRect inWindow(board->mapTo(&window(), before.topLeft()), before.size());
        for (int y = 0; y < old.height(); ++y)
            for (int x = 0; x < old.width(); ++x)
                if (store->pixel(x, y) != old.pixel(x, y))
                    QVERIFY2(inWindow.contains(x, y), qPrintable(QStringLiteral("changed at %1,%2").arg(x).arg(y)));
        // Whatever Qt itself repaints lies within the label too.
        for (const auto& [widget, area] : spy.painted)
            QVERIFY2(before.contains(area), qPrintable(QStringLiteral("%1 painted at %2,%3 %4x%5")
                                                           .arg(widget->objectName())
                                                           .arg(area.x())
                                                           .arg(area.y())
                                                           .arg(area.width())
                                                           .arg(area.height())));
    }

    // The credit labels are painted by one widget beneath them that keeps
    // each look it drew. Through the looks the game cycles (and more than it
    // keeps), and at several zoom factors, the board must show exactly what
    // the labels paint when they paint themselves over the board.
    void creditLabelsLookAsIfTheyPaintedThemselves_data() {
        QTest::addColumn<double>("zoom");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.25") << 1.25;
        QTest::newRow("2") << 2.0;
    }
    void creditLabelsLookAsIfTheyPaintedThemselves() {
        QFETCH(double, zoom);
        QVERIFY(f->windows.zoom().set(zoom));
        showBoard();
        // Found by its object name, as it is no control of the model and has no Control value.
        QWidget* kept = window().findChild<QWidget*>(QStringLiteral("KeptLabels"));
        QVERIFY(kept);
        const QList<Control> names{Control::Label1, Control::Label2, Control::Label3, Control::Label5};
        QList<QWidget*> labels;
        for (const Control name : names)
            labels.append(control(name));
        // What the board shows with the labels painting themselves.
        auto selfPainted = [&] {
            // Takes away the filter through which that widget stands in for the labels and hides
            // it, so that the labels paint again. Both are put back before returning; otherwise
            // the following looks would compare the labels with themselves.
            for (QWidget* label : labels)
                label->removeEventFilter(kept);
            kept->hide();
            const QImage image = boardImage();
            kept->show();
            for (QWidget* label : labels)
                label->installEventFilter(kept);
            return image;
        };
        const quint32 W = Colour::White, Y = Colour::Yellow, G = Colour::Green, R = Colour::Red;
        // Each look gives one colour per label, in the order of names. Five of the seven are
        // different; the first and the all-green one come back after others, which tests a return
        // to a look drawn before.
        const QList<std::array<quint32, 4>> looks{{W, Y, W, Y}, {Y, W, Y, W}, {G, G, G, G}, {R, G, R, G},
                                                  {W, Y, W, Y}, {Y, Y, Y, Y}, {G, G, G, G}};
        for (const auto& look : looks) {
            for (int i = 0; i < 4; ++i)
                model().setForeColor(names[i], look[i]);
            // Taken before selfPainted runs, while the keeping widget is the one that draws.
            const QImage shown = boardImage();
            QCOMPARE(shown, selfPainted());
        }
        // A label that grows with its text is still drawn whole.
        model().setText(Control::Label5, model()[Control::Label5].text + QStringLiteral(" ١٢٣"));
        // A widget's painting is clipped to its own area, so it has to grow along with Label5, the
        // last entry of labels, or the end of the longer text would be cut off.
        QVERIFY(kept->geometry().contains(labels[3]->geometry()));
        // The order in which the two pictures are taken does not matter, as selfPainted leaves the
        // filters and the widget as it found them.
        QCOMPARE(boardImage(), selfPainted());
    }

    // A change of colour is painted straight into the window's backing store,
    // without Qt's repaint of the window: what the window holds there once
    // the change is shown is what the labels paint themselves, at several
    // zoom factors.
    void creditLabelColourChangeReachesTheWindow_data() {
        QTest::addColumn<double>("zoom");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
    }
    void creditLabelColourChangeReachesTheWindow() {
        QFETCH(double, zoom);
        QVERIFY(f->windows.zoom().set(zoom));
        showBoard();
        QWidget* kept = window().findChild<QWidget*>(QStringLiteral("KeptLabels"));
        QVERIFY(kept);
        QWidget* board = window().centralWidget();
        QCoreApplication::processEvents();
        // Green comes twice with red in between, so the last turn goes back to a look the labels
        // already had.
        for (const quint32 colour : {Colour::Green, Colour::Red, Colour::Green}) {
            // All four labels change before events are processed, so one turn of the event loop
            // has to bring all the changes to the window.
            for (const Control name : {Control::Label1, Control::Label2, Control::Label3, Control::Label5})
                model().setForeColor(name, colour);
            QCoreApplication::processEvents();
            const auto* store = dynamic_cast<const QImage*>(window().backingStore()->paintDevice());
            QVERIFY(store);
            // The store is addressed in window coordinates, while the grab below takes the same
            // area in the board's own.
            const QRect area(board->mapTo(&window(), kept->pos()), kept->size());
            // Copied before the widget is hidden, since hiding it has the window painted again.
            // Both pictures are brought to one format because QImage treats images of different
            // formats as unequal.
            const QImage shown = store->copy(area).convertToFormat(QImage::Format_RGB32);
            kept->hide();
            const QImage selfPainted = board->grab(kept->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
            kept->show();
            QCOMPARE(shown, selfPainted);
        }
    }
};

// Creates the QApplication the windows need and runs the slots. The include after it brings in
// moc's output, which has to be compiled here because the Q_OBJECT class is declared in this
// source and not in a header.
QTEST_MAIN(BoardWindowTest)
#include "tst_boardwindow.moc"
