// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's windows on a real X server managed by openbox (run through
// with_openbox.sh): what the window manager is told of each window's frame
// and what it draws, the reflection letting clicks fall through to the
// window beneath it, and the reflection ending when the compositing manager
// stops while it runs.

#include "game/CreditColours.h"
#include "platform/X11Connection.h"
#include "support/GameFixture.h"
#include "support/TestPlatform.h"
#include "support/WindowsAccess.h"
#include "ui/Program.h"
#include "ui/Zoom.h"
#include "ui/controls/CarriedLabelLooks.h"
#include "ui/controls/KeptLabels.h"
#include "ui/pictures/PictureStore.h"
#include "ui/windows/BackdropWindow.h"
#include "ui/windows/BoardWindow.h"
#include "ui/windows/InfoDialogWindow.h"
#include "ui/windows/MessageDialogWindow.h"
#include "ui/windows/Reflection.h"
#include "ui/windows/Windows.h"

#include <QApplication>
#include <QBackingStore>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <xcb/shape.h>

using namespace zenvara;

namespace {

// How long a window's frame may take to be told.
constexpr int FrameWaitMs = 20000;

template <typename Reply> using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

// The 32-bit values of a window's property; empty when it has none.
QList<quint32> windowProperty(xcb_window_t window, const char* name) {
    xcb_connection_t* connection = x11Connection();
    const XReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, x11Atom(connection, name),
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(reply.get()));
    return QList<quint32>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

// The rectangles of a window's input shape: where a click reaches it.
QList<QRect> inputShape(xcb_window_t window) {
    xcb_connection_t* connection = x11Connection();
    const XReply<xcb_shape_get_rectangles_reply_t> reply(
        xcb_shape_get_rectangles_reply(
            connection, xcb_shape_get_rectangles(connection, window, XCB_SHAPE_SK_INPUT), nullptr),
        &std::free);
    if (!reply)
        return {QRect(-1, -1, 0, 0)}; // no answer: not a window
    QList<QRect> shape;
    const xcb_rectangle_t* rectangles = xcb_shape_get_rectangles_rectangles(reply.get());
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply.get()); ++i)
        shape.append(QRect(rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height));
    return shape;
}

// The X window of a shown widget. The widget's own winId() can name a window
// Qt has since made anew; its window handle knows the current one.
xcb_window_t xWindow(const QWidget& widget) {
    return xcb_window_t(widget.windowHandle()->winId());
}

bool compositingManagerRuns() {
    xcb_connection_t* connection = x11Connection();
    const XReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, x11Atom(connection, "_NET_WM_CM_S0")), nullptr),
        &std::free);
    return owner && owner->owner != XCB_NONE;
}

// A compositing manager (xcompmgr) for the life of the object, or until stopped.
struct Compositor {
    Compositor() {
        process.start(QStringLiteral("xcompmgr"), {});
        running = process.waitForStarted() && QTest::qWaitFor(compositingManagerRuns, 5000);
    }
    ~Compositor() { stop(); }
    void stop() {
        process.kill();
        process.waitForFinished();
    }
    QProcess process;
    bool running = false;
};

// A click of the X server's pointer, as a player's: xdotool through XTEST.
bool clickAt(const QPoint& screen) {
    return QProcess::execute(QStringLiteral("xdotool"),
                             {QStringLiteral("mousemove"), QString::number(screen.x()),
                              QString::number(screen.y()), QStringLiteral("click"), QStringLiteral("1")}) ==
           0;
}

enum Motif : quint32 {
    Functions = 1,
    Decorations = 2,
    Move = 4,
    Resize = 2,
    Minimise = 8,
    Maximise = 16,
    Close = 32,
    Border = 2,
    Title = 8,
};

} // namespace

class X11WindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::GameFixture> game;
    std::unique_ptr<PictureStore> pictures;
    std::unique_ptr<GameWindows> windows;

    void needs(const char* tool) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is missing").arg(QLatin1String(tool))));
    }

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x11Connection())).data->root;
        QVERIFY2(!windowProperty(root, "_NET_SUPPORTING_WM_CHECK").isEmpty(), "no window manager runs");
    }
    void init() {
        game = std::make_unique<test::GameFixture>();
        pictures = std::make_unique<PictureStore>();
        windows = std::make_unique<GameWindows>(game->board, *game->game, game->state, *pictures);
    }
    void cleanup() {
        windows.reset();
        pictures.reset();
        game.reset();
    }

    // The hint each window gives the window manager, and the frame openbox
    // draws from it: a title bar, or only a border. Openbox itself never lets
    // the hint take away a title bar's close or minimise button.
    void framesAsDesigned_data() {
        QTest::addColumn<Control>("form");
        QTest::addColumn<quint32>("functions");
        QTest::addColumn<quint32>("decorations");
        QTest::newRow("board: a caption, no button")
            << Control::FrmBoard2 << quint32(Move) << quint32(Border | Title);
        QTest::newRow("message dialog: a caption, no button")
            << Control::FrmMsgbox << quint32(Move) << quint32(Border | Title);
        QTest::newRow("information dialog: a caption and a close box")
            << Control::FrmHelp << quint32(Move | Close) << quint32(Border | Title);
        QTest::newRow("backdrop: no title bar") << Control::Form1 << quint32(Move) << quint32(Border);
    }
    void framesAsDesigned() {
        QFETCH(Control, form);
        QFETCH(quint32, functions);
        QFETCH(quint32, decorations);
        game->board.setVisible(Control::FrmBoard2, true);
        game->board.setVisible(form, true);
        QWidget* window = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == controlName(form))
                window = top;
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const xcb_window_t id = xWindow(*window);
        QCOMPARE(windowProperty(id, "_MOTIF_WM_HINTS").mid(0, 3),
                 QList<quint32>({Functions | Decorations, functions, decorations}));
        // Left, right, top, bottom: a title bar makes the top edge taller than the others.
        QTRY_COMPARE(windowProperty(id, "_NET_FRAME_EXTENTS").size(), 4);
        const QList<quint32> frame = windowProperty(id, "_NET_FRAME_EXTENTS");
        QCOMPARE(frame[2] > frame[0], bool(decorations & Title));
    }

    // The credit labels' looks the program carries, drawn at build time, are
    // the very pixels the labels paint themselves on the board's X window,
    // and the board shows them as they are carried: in the colours they open
    // with and in each row of colours the game gives them in turn.
    void creditLabelsShowTheCarriedLooks() {
        QCOMPARE(carriedLabelLooks().size(), std::size_t(4));
        game->board.setVisible(Control::FrmBoard2, true);
        BoardWindow& board = windows->board();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        auto* kept = board.findChild<KeptLabels*>(QStringLiteral("KeptLabels"));
        QVERIFY(kept);
        const QList<CreditColours> rows{Timer5CreditColours, Timer6CreditColours, Timer7CreditColours};
        for (int row = -1; row < rows.size(); ++row) {
            if (row >= 0)
                for (std::size_t i = 0; i < CreditLabels.size(); ++i)
                    game->board.setForeColor(CreditLabels[i], rows[row][i]);
            QCoreApplication::processEvents();
            const uchar* const shown = kept->shownLook().pixels.constBits();
            QVERIFY2(std::any_of(carriedLabelLooks().begin(), carriedLabelLooks().end(),
                                 [shown](const KeptLook& look) { return look.pixels.constBits() == shown; }),
                     qPrintable(QStringLiteral("row %1 was drawn, not carried").arg(row)));
            const auto* store = dynamic_cast<const QImage*>(board.backingStore()->paintDevice());
            QVERIFY(store);
            QWidget* const area = board.centralWidget();
            const QImage onWindow =
                store->copy(QRect(area->mapTo(&board, kept->pos()), kept->size())).convertToFormat(QImage::Format_RGB32);
            kept->hide();
            const QImage selfPainted = area->grab(kept->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
            kept->show();
            QCOMPARE(onWindow, selfPainted);
        }
    }

    // The backdrop is drawn at the zoom factor as far as the screen has room
    // for it with its frame: at 1 the design's 1024 x 768, at 2 on this
    // 1280 x 1024 screen smaller, whole on the screen. The won game's question
    // stands as far below the board's centre as the backdrop is drawn large.
    void backdropFitsTheScreen_data() {
        QTest::addColumn<double>("zoom");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
    }
    void backdropFitsTheScreen() {
        QFETCH(double, zoom);
        windows->zoom().set(zoom);
        // As after a won game: the board has been up, and makes way for the backdrop.
        game->board.setVisible(Control::FrmBoard2, true);
        QVERIFY(QTest::qWaitForWindowExposed(&windows->board()));
        // The window manager tells a new window's frame when it gets to it;
        // on a loaded machine that can take seconds.
        QTRY_VERIFY_WITH_TIMEOUT(windows->board().frameGeometry() != windows->board().geometry(),
                                 FrameWaitMs);
        game->board.setVisible(Control::FrmBoard2, false);
        BackdropWindow& backdrop = TestAccess<GameWindows>::backdrop(*windows);
        game->board.setVisible(Control::Form1, true);
        QVERIFY(QTest::qWaitForWindowExposed(&backdrop));
        const QRect screen = backdrop.screen()->availableGeometry();
        QTRY_VERIFY_WITH_TIMEOUT(backdrop.frameGeometry() != backdrop.geometry(),
                                 FrameWaitMs); // the frame is known
        game->board.setVisible(Control::Form1, false);
        game->board.setVisible(Control::Form1, true); // fitted with its frame
        QVERIFY(QTest::qWaitForWindowExposed(&backdrop));
        QTRY_VERIFY2(screen.contains(backdrop.frameGeometry()),
                     qPrintable(QStringLiteral("%1x%2").arg(backdrop.width()).arg(backdrop.height())));
        if (zoom == 1)
            QCOMPARE(backdrop.size(), QSize(1024, 768));
        else
            QVERIFY(backdrop.scale() > 1 && backdrop.scale() < zoom);
        // The X server draws the picture, the window's background, painted
        // in bands: the screen shows it whole, as painted in one piece, but
        // for the rounding of the clipped painting (a level or three).
        QImage painted(backdrop.size(), QImage::Format_RGB32);
        painted.fill(Qt::black);
        {
            QPainter painter(&painted);
            PictureStore::paintOnce(painter, QStringLiteral("Form1"), backdrop.scale());
        }
        const auto largestDifference = [&] {
            const QImage shown =
                backdrop.screen()->grabWindow(backdrop.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            if (shown.size() != painted.size())
                return 256;
            int largest = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x) {
                    const QRgb a = shown.pixel(x, y);
                    const QRgb b = painted.pixel(x, y);
                    largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b))});
                }
            return largest;
        };
        QTRY_VERIFY2(largestDifference() <= 3, qPrintable(QString::number(largestDifference())));

        MessageDialogWindow& dialog = TestAccess<GameWindows>::messageDialog(*windows);
        const auto dialogCentre = [&](int level) {
            game->state.Level = qint16(level);
            game->board.setVisible(Control::FrmMsgbox, true);
            const bool shown = QTest::qWaitForWindowExposed(&dialog);
            const int centre = dialog.frameGeometry().center().y();
            game->board.setVisible(Control::FrmMsgbox, false);
            return shown ? centre : -1;
        };
        dialogCentre(15); // the first showing tells the dialog's frame
        const int below = dialogCentre(16) - dialogCentre(15);
        QVERIFY2(qAbs(below - 128 * backdrop.scale()) <= 1, qPrintable(QString::number(below)));
    }

    // The strip below the board takes no click: its input shape is empty, and
    // a click in it presses the button of the window beneath.
    void reflectionLetsClicksThrough() {
        needs("xcompmgr");
        needs("xdotool");
        Compositor compositor;
        QVERIFY2(compositor.running, "xcompmgr did not start");
        BoardWindow& board = windows->board();
        game->board.setVisible(Control::FrmBoard2, true);
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        board.move(40, 30);
        QTRY_COMPARE(board.frameGeometry().topLeft(), QPoint(40, 30));

        QPushButton below(QStringLiteral("below"));
        below.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        const QRect strip(board.frameGeometry().left(), board.frameGeometry().bottom() + 1,
                          board.frameGeometry().width(), 128);
        below.setGeometry(strip.left() + 100, strip.top() + 20, 200, 60);
        below.show();
        QVERIFY(QTest::qWaitForWindowExposed(&below));
        QSignalSpy pressed(&below, &QPushButton::clicked);

        Reflection& reflection = windows->reflection();
        QCOMPARE(reflection.Attach(&board), std::nullopt);
        QTRY_VERIFY(reflection.window()->geometry().contains(below.geometry()));
        QCOMPARE(inputShape(xWindow(*reflection.window())), QList<QRect>());

        QVERIFY(clickAt(below.geometry().center()));
        QTRY_COMPARE(pressed.count(), 1);
    }

    // When the compositing manager stops, the popup would show black: the
    // effect ends, the player is told why and the hidden spot can start it
    // again, which works once a compositing manager runs again.
    void reflectionEndsWithTheCompositor() {
        needs("xcompmgr");
        cleanup();
        QTemporaryDir folder;
        bool ended = false;
        Program program({}, KeptPictures(), testPlatform(folder.path(), ended));
        program.model().setVisible(Control::FrmBoard2, true);
        QVERIFY(QTest::qWaitForWindowExposed(&program.windows().board()));
        Reflection& reflection = program.windows().reflection();
        const Control spot = Control::Label4;

        auto compositor = std::make_unique<Compositor>();
        QVERIFY2(compositor->running, "xcompmgr did not start");
        program.game().click(spot);
        QVERIFY(reflection.window());
        QVERIFY(!program.model()[spot].enabled);

        // The message is a modal box with its own loop: read and close it from there.
        QString told;
        QTimer reader;
        connect(&reader, &QTimer::timeout, &reader, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                told = box->text();
                box->accept();
            }
        });
        reader.start(20);
        compositor->stop();
        QTRY_VERIFY(!reflection.window());
        QTRY_VERIFY(!told.isEmpty());
        QCOMPARE(told, QStringLiteral("لا نستطيع عمل انعكاس\n") + ReflectionError::windowLost().description);
        QVERIFY(program.model()[spot].enabled);
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY(window->objectName() != QLatin1String("Reflection"));

        compositor = std::make_unique<Compositor>();
        QVERIFY2(compositor->running, "xcompmgr did not start again");
        told.clear();
        program.game().click(spot);
        QVERIFY(reflection.window());
        QVERIFY(!program.model()[spot].enabled);
        QTest::qWait(200);
        QVERIFY(reflection.window());
        QCOMPARE(told, QString());
    }
};

QTEST_MAIN(X11WindowsTest)
#include "tst_x11windows.moc"
