// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The audio output holds requests made before the board's first frame: it
// does not even look for a device until the window has painted. On a machine
// without any audio device, looking for one writes the "No sound" line, so
// that line shows when the output first tried to open.
#include "NoAudioServer.h"
#include "platform/PulseAudioOutput.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace zenvara;

namespace {

const WavClip clip{1, 11025, 8, QByteArray(1000, char(128))};

} // namespace

class AudioHoldTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Shows a fresh window and waits until it has painted and the events
    // after its paint have run.
    static void showAndPaint(QWidget& window) {
        window.resize(100, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
    }

private slots:
    void initTestCase() { test::useNoAudioServer(dir); }

    // Runs first: the "No sound" line is written once per run.
    void stoppedRequestIsDroppedNotPlayedLater() {
        PulseAudioOutput output;
        QWidget window;
        output.holdUntilFirstFrame(window);
        output.start(clip);
        output.stop();
        showAndPaint(window);
        QVERIFY2(test::loggedLines().isEmpty(), qPrintable(test::loggedLines().join(" / ")));
    }

    void requestWaitsForTheFirstFrame() {
        PulseAudioOutput output;
        QWidget window;
        output.holdUntilFirstFrame(window);
        output.start(clip);
        QTest::qWait(50);
        QVERIFY2(test::loggedLines().isEmpty(), qPrintable(test::loggedLines().join(" / ")));
        showAndPaint(window);
        QTRY_COMPARE(test::loggedLines().size(), 1);
        QVERIFY2(test::loggedLines().first().startsWith("No sound"), qPrintable(test::loggedLines().first()));
    }

    void cleanupTestCase() { qInstallMessageHandler(nullptr); }
};

QTEST_MAIN(AudioHoldTest)
#include "tst_audiohold.moc"
