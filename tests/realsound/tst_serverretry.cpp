// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The audio output when the sound server is missing or failing at start: it
// tries again on later requests, leaving a growing pause between tries, says
// so once, and finds a server that starts late.

#include "SoundServer.h"
#include "game/sound/SoundPlayer.h"
#include "platform/PulseAudioOutput.h"
#include "support/RecordedLog.h"
#include "ui/sound/NoAudioServer.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>

using namespace zenvara;

class ServerRetryTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Not running until a test starts it.
    test::OwnServer server{dir};

private slots:
    void initTestCase() {
        test::useNoAudioServer(dir);
        qputenv("PULSE_SERVER", server.address().toLocal8Bit());
    }

    // Runs first: the run's one "No sound" line is written here.
    void serverStartedLateIsFound() {
        PulseAudioOutput output;
        SoundPlayer player(output);
        player.play(107);
        QTRY_COMPARE(test::loggedLines().size(), 1);
        QVERIFY2(test::loggedLines().first().startsWith("No sound: the sound server cannot be reached"),
                 qPrintable(test::loggedLines().first()));

        QVERIFY(server.start());
        test::StreamEvents events(server.address());
        QVERIFY(events.listening());
        // The game goes on asking for sounds; one of them is heard.
        QTRY_VERIFY_WITH_TIMEOUT((player.play(107), events.made() > 0), 10000);
        QTRY_COMPARE(test::playbackStreams(server.address()), 1);
        player.stop();
        QTRY_COMPARE(test::playbackStreams(server.address()), 0);
        server.stop();
    }

    // A server that hangs up at once, while the game asks for a sound every
    // 20 ms: the second try comes a second or more after the first failed,
    // the third two seconds or more after the second, and the log has
    // nothing new to say.
    void triesAreSpacedOutByGrowingPauses() {
        QLocalServer hangsUp;
        QLocalServer::removeServer(server.socket());
        QVERIFY2(hangsUp.listen(server.socket()), qPrintable(hangsUp.errorString()));
        QElapsedTimer clock;
        clock.start();
        QList<qint64> tries;
        connect(&hangsUp, &QLocalServer::newConnection, this, [&] {
            while (QLocalSocket* client = hangsUp.nextPendingConnection()) {
                tries << clock.elapsed();
                client->abort();
                client->deleteLater();
            }
        });

        PulseAudioOutput output;
        QTimer requests;
        connect(&requests, &QTimer::timeout, this, [&output] {
            output.start(WavClip{1, 22050, 8, QByteArray(2205, char(128))});
        });
        requests.start(20);
        QTRY_VERIFY_WITH_TIMEOUT(tries.size() >= 3, 15000);
        requests.stop();

        QCOMPARE(test::loggedLines().size(), 1);
        const QString seen =
            QStringLiteral("tries at %1, %2 and %3 ms").arg(tries[0]).arg(tries[1]).arg(tries[2]);
        std::printf("%s\n", qPrintable(seen));
        QVERIFY2(tries[1] - tries[0] >= 1000, qPrintable(seen));
        QVERIFY2(tries[2] - tries[1] >= 2000, qPrintable(seen));
    }

    void cleanupTestCase() { qInstallMessageHandler(nullptr); }
};

QTEST_GUILESS_MAIN(ServerRetryTest)
#include "tst_serverretry.moc"
