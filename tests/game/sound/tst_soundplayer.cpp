// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/sound/AudioOutput.h"
#include "game/sound/SoundPlayer.h"
#include "game/sound/WavReader.h"

#include <QFile>
#include <QResource>
#include <QTest>
#include <map>

using namespace zenvara;

namespace {

// The clips of the playable entries, parsed here independently of the player
// so the recording output can tell which entry it was handed.
std::map<int, WavClip> referenceClips() {
    // An entry that cannot be opened or parsed is left out without a message. initTestCase()
    // notices it by the number of clips.
    std::map<int, WavClip> clips;
    for (int number = 101; number <= 111; ++number) {
        QFile file(QStringLiteral(":/sounds/%1").arg(number));
        if (file.open(QIODevice::ReadOnly))
            if (auto clip = readWav(file.readAll()))
                clips.emplace(number, std::move(*clip));
    }
    return clips;
}

// Writes down every call as "start N" or "stop" and keeps what would be heard now.
class RecordingOutput : public AudioOutput {
public:
    // Keeps a reference to the map, not a copy, so the map must outlive the output. The tests pass
    // the fixture's own member, which does.
    explicit RecordingOutput(const std::map<int, WavClip>& known) : known_(known) {}

    void start(const WavClip& clip) override {
        // Clips are told apart by their contents alone. -1 stands for a clip that equals no known
        // entry and shows up as \"start -1\" in a failure. If two entries were equal, the higher
        // number would win.
        int number = -1;
        for (const auto& [n, c] : known_)
            if (c == clip)
                number = n;
        calls << QStringLiteral("start %1").arg(number);
        playing = number;
        // Copying a QByteArray shares its bytes, so the copy still points at the samples the
        // player handed over. playsEntriesInPlace() depends on that.
        lastStarted = clip;
    }
    void stop() override {
        calls << QStringLiteral("stop");
        playing = 0;
    }

    QStringList calls;
    int playing = 0; // 0: silence
    WavClip lastStarted;

private:
    const std::map<int, WavClip>& known_;
};

} // namespace

class SoundPlayerTest : public QObject {
    Q_OBJECT

    std::map<int, WavClip> clips;

private slots:
    void initTestCase() {
        clips = referenceClips();
        // 101 to 111 make 11 entries. A failure here keeps the other tests from running, so they
        // can count on a full map.
        QCOMPARE(clips.size(), 11u);
    }

    // `requests` is a script of play numbers and "stop" (the request by name).
    void followsRequests_data() {
        QTest::addColumn<QString>("requests");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("playing");

        // No \"stop\" is expected between the two: start() by itself replaces the sound in
        // progress.
        QTest::newRow("newest request cuts the one in progress")
            << "106 105" << QStringList{"start 106", "start 105"} << 105;
        QTest::newRow("same entry again restarts it")
            << "107 107" << QStringList{"start 107", "start 107"} << 107;
        QTest::newRow("112 silences and plays nothing") << "107 112" << QStringList{"start 107", "stop"} << 0;
        // The stop is passed on even though nothing is playing yet.
        QTest::newRow("a sound after 112 plays") << "112 109" << QStringList{"stop", "start 109"} << 109;
        QTest::newRow("request by name stops") << "103 stop" << QStringList{"start 103", "stop"} << 0;
        QTest::newRow("unknown number stops, no fallback")
            << "110 999" << QStringList{"start 110", "stop"} << 0;
        QTest::newRow("number below the range stops") << "102 0" << QStringList{"start 102", "stop"} << 0;
        QTest::newRow("stored entry 104 is playable") << "104" << QStringList{"start 104"} << 104;
        QTest::newRow("lifeline cut: sweep, tune, stop")
            << "101 107 stop" << QStringList{"start 101", "start 107", "stop"} << 0;
    }

    void followsRequests() {
        QFETCH(QString, requests);
        QFETCH(QStringList, calls);
        QFETCH(int, playing);

        RecordingOutput output(clips);
        SoundPlayer player(output);
        for (const QString& request : requests.split(u' ')) {
            // The word has to be caught before the conversion, since toInt() gives 0 for text and
            // would turn it into play(0).
            if (request == u"stop")
                player.stop();
            else
                player.play(request.toInt());
        }
        // The list checks the calls and their order, the number what is still heard after the last
        // of them.
        QCOMPARE(output.calls, calls);
        QCOMPARE(output.playing, playing);
    }

    // The samples handed over are those built into the program, not a copy.
    void playsEntriesInPlace() {
        RecordingOutput output(clips);
        SoundPlayer player(output);
        for (const auto& [number, clip] : clips) {
            player.play(number);
            // For an uncompressed entry data() points into the resource itself. Comparing
            // addresses is the point here, as equal bytes would not tell a copy from the built-in
            // samples.
            const QResource entry(QStringLiteral(":/sounds/%1").arg(number));
            const char* begin = reinterpret_cast<const char*>(entry.data());
            const char* samples = output.lastStarted.pcm.constData();
            // The samples may end exactly where the entry ends, hence <= for the upper bound,
            // which is one past the last byte.
            QVERIFY2(samples >= begin && samples + output.lastStarted.pcm.size() <= begin + entry.size(),
                     qPrintable(QString::number(number)));
        }
    }
};

QTEST_GUILESS_MAIN(SoundPlayerTest)
#include "tst_soundplayer.moc"
