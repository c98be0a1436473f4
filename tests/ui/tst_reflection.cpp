// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reflection below the board, under the offscreen platform: the popup's
// kind, its place below the board as the board moves, the rendered frame,
// the buffer kept while the size stays, the errors of Attach, the trace
// lines, the clean end with the board, and the hidden spot in the program.

#include "WindowsFixture.h"
#include "support/TestPlatform.h"
#include "support/WindowsAccess.h"
#include "ui/Program.h"
#include "ui/windows/BoardWindow.h"
#include "ui/windows/Reflection.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace zenvara;

namespace {

QRect expectedPlace(const QRect& board) {
    const ScreenRect place = reflectionRect(
        {board.left(), board.top(), board.left() + board.width(), board.top() + board.height()});
    return QRect(place.left, place.top, place.right - place.left, place.bottom - place.top);
}

// Messages of the reflection's logging category, while one is alive.
struct TraceLines {
    TraceLines() {
        lines().clear();
        previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
                if (QByteArray(context.category) == "zenvara.reflection")
                    lines().append(text);
            });
    }
    ~TraceLines() { qInstallMessageHandler(previous); }
    static QStringList& lines() {
        static QStringList all;
        return all;
    }
    QtMessageHandler previous;
};

} // namespace

class ReflectionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::WindowsFixture> f;

    BoardWindow& board() { return f->windows.board(); }
    Reflection& reflection() { return f->windows.reflection(); }

private slots:
    void init() {
        f = std::make_unique<test::WindowsFixture>();
        f->board.setVisible(Control::FrmBoard2, true);
        QVERIFY(QTest::qWaitForWindowExposed(&board()));
    }
    void cleanup() { f.reset(); }

    void popupIsClickThroughAndTakesNoFocus() {
        QVERIFY(!reflection().window());
        QCOMPARE(reflection().Attach(&board()), std::nullopt);
        QWidget* popup = reflection().window();
        QVERIFY(popup && popup->isVisible() && popup->isWindow());
        const Qt::WindowFlags flags = popup->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::ToolTip);
        for (const Qt::WindowType flag :
             {Qt::FramelessWindowHint, Qt::WindowTransparentForInput, Qt::WindowDoesNotAcceptFocus})
            QVERIFY(flags.testFlag(flag));
        QVERIFY(popup->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(popup->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(!popup->parentWidget());
        QVERIFY(board().isActiveWindow() || !popup->isActiveWindow());
    }

    // Within a frame of 50 ms the popup stands below the board; a move of the
    // board moves it at once.
    void followsTheBoard() {
        board().move(60, 40);
        QVERIFY(!reflection().Attach(&board()));
        QTRY_COMPARE(reflection().window()->geometry(), expectedPlace(board().frameGeometry()));
        QCOMPARE(reflection().window()->height(), 128);
        board().move(150, 90);
        QTRY_COMPARE_WITH_TIMEOUT(reflection().window()->geometry(), expectedPlace(board().frameGeometry()),
                                  40);
    }

    // The frame's top line mirrors the board's third line from the bottom,
    // nearly opaque; its bottom line is transparent; the popup paints it at
    // 192/255 of its alpha.
    void showsTheBoardsLowerLines() {
        QVERIFY(!reflection().Attach(&board()));
        QTRY_VERIFY(!TestAccess<Reflection>::frame(reflection()).isNull());
        const QImage frame = TestAccess<Reflection>::frame(reflection());
        const QImage boardImage = board().grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(frame.width(), board().frameGeometry().width() + 40);
        const QRgb top = frame.pixel(20 + boardImage.width() / 2, 0);
        QCOMPARE(qAlpha(top), 253);
        const QRgb source = boardImage.pixel(boardImage.width() / 2, boardImage.height() - 3);
        QCOMPARE(qBlue(top), qBlue(source) * 253 / 255);
        QCOMPARE(qRed(top), qRed(source) * 253 / 255);
        for (int x = 0; x < frame.width(); ++x)
            QCOMPARE(qAlpha(frame.pixel(x, frame.height() - 1)), 0);
        const QImage shown = reflection().window()->grab().toImage();
        QVERIFY(qAbs(qAlpha(shown.pixel(20 + boardImage.width() / 2, 0)) - 253 * 192 / 255) <= 1);
    }

    // A buffer is made only when the size changes; frames of the same size
    // draw into the same one.
    void keepsTheBufferWhileTheSizeStays() {
        QVERIFY(!reflection().Attach(&board()));
        reflection().Place_Reflection({100, 100, 719, 600});
        const qint64 first = TestAccess<Reflection>::frame(reflection()).cacheKey() >> 32;
        reflection().Place_Reflection({110, 100, 729, 600});
        reflection().Update_Reflection();
        QCOMPARE(TestAccess<Reflection>::frame(reflection()).cacheKey() >> 32, first);
        reflection().Place_Reflection({100, 100, 719, 300});
        QCOMPARE(TestAccess<Reflection>::frame(reflection()).size(), QSize(659, 100));
        QVERIFY(TestAccess<Reflection>::frame(reflection()).cacheKey() >> 32 != first);
    }

    void secondAttachIsRefused() {
        QVERIFY(!reflection().Attach(&board()));
        const std::optional<ReflectionError> error = reflection().Attach(&board());
        QVERIFY(error);
        QCOMPARE(error->description, QStringLiteral("Only one window supported in this version"));
        QCOMPARE(error->source, QStringLiteral("Reflection::Attach()"));
        QCOMPARE(error->number, qint32(0x80040000));
    }

    void onlyAWindowCanBeReflected() {
        for (QWidget* notAWindow : {static_cast<QWidget*>(nullptr), board().centralWidget()}) {
            const std::optional<ReflectionError> error = reflection().Attach(notAWindow);
            QVERIFY(error);
            QCOMPARE(error->description, QStringLiteral("Not a valid window"));
            QVERIFY(!reflection().window());
        }
        QCOMPARE(reflection().Attach(&board()), std::nullopt);
    }

    // The board's end ends the reflection: no popup is left, and no frame is
    // drawn afterwards. The trace lines are silent unless switched on.
    void endsWithTheBoard() {
        QVERIFY(!reflection().Attach(&board()));
        QPointer<QWidget> popup = reflection().window();
        QVERIFY(popup);
        TraceLines trace;
        f.reset();
        QVERIFY(popup.isNull());
        QVERIFY(TraceLines::lines().isEmpty());
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY(window->objectName() != QLatin1String("Reflection"));
    }

    void traceLinesWhenSwitchedOn() {
        QVERIFY(!reflection().Attach(&board()));
        QLoggingCategory::setFilterRules(QStringLiteral("zenvara.reflection.debug=true"));
        {
            TraceLines trace;
            reflection().Detach();
            QCOMPARE(TraceLines::lines(),
                     QStringList({"Detach()...", "Unsubclassing...", "Destroying our window...",
                                  "Deleting graphics...", "Done"}));
        }
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(!reflection().window());
        // Detached, the module is idle again and a window can be attached.
        QCOMPARE(reflection().Attach(&board()), std::nullopt);
    }

    // In the program, the hidden spot on the board starts it and is disabled.
    void hiddenSpotStartsItInTheProgram() {
        f.reset();
        QTemporaryDir folder;
        bool ended = false;
        Program program({}, KeptPictures(), testPlatform(folder.path(), ended));
        program.model().setVisible(Control::FrmBoard2, true);
        QWidget* spot = program.windows().board().findChild<QWidget*>(controlName(Control::Label4));
        QTest::mouseClick(spot, Qt::LeftButton);
        QVERIFY(program.windows().reflection().window());
        QVERIFY(!program.model()[Control::Label4].enabled);
        QVERIFY(!spot->isEnabled());
        QVERIFY(spot->autoFillBackground());
    }
};

QTEST_MAIN(ReflectionTest)
#include "tst_reflection.moc"
