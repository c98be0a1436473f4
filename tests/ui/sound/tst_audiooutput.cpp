// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NoAudioServer.h"
#include "game/sound/SoundPlayer.h"
#include "platform/PulseAudioOutput.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zenvara;

// The output on a machine without any audio device.
class AudioOutputTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() { test::useNoAudioServer(dir); }

    void staysSilentAndLogsOneLine() {
        {
            PulseAudioOutput output;
            SoundPlayer player(output);
            for (int number : {106, 109, 107, 105, 112, 111, 101})
                player.play(number);
            player.stop();
        }
        // A second output in the same run adds nothing to the log.
        PulseAudioOutput again;
        again.start(WavClip{1, 11025, 8, QByteArray(1000, char(128))});
        QTest::qWait(100);
        again.stop();

        qInstallMessageHandler(nullptr);
        QVERIFY2(test::loggedLines().size() == 1, qPrintable(test::loggedLines().join(" / ")));
        QVERIFY2(test::loggedLines().first().startsWith("No sound"), qPrintable(test::loggedLines().first()));
    }
};

QTEST_GUILESS_MAIN(AudioOutputTest)
#include "tst_audiooutput.moc"
