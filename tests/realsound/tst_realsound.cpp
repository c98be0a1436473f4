// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays through the game's real audio output into a PulseAudio null sink and
// records the sink's monitor. Run through with_null_sink.sh, which provides
// the private server.

#include "SoundServer.h"
#include "game/lifelines/AtQuestion.h"
#include "game/sound/SoundPlayer.h"
#include "game/sound/WavReader.h"
#include "platform/PulseAudioOutput.h"
#include "platform/PulseLibrary.h"
#include "support/RecordedLog.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cmath>

using namespace zenvara;
using test::OwnServer;
using test::playbackStreams;
using SoundRequests = QList<test::VirtualPlatform::SoundRequest>;

namespace {

// The recording's format, that of the null sink and of clip 105, so nothing is resampled.
constexpr int rate = 44100;
constexpr int bytesPerFrame = 4; // stereo, 16 bits
constexpr int windowFrames = rate / 100;
// A 10 ms window is sound when its RMS is above about -50 dBFS; the null sink
// gives exact zeros when nothing plays.
constexpr double loudRms = 0.003;

struct Span {
    double start, end; // seconds
    double energy;     // sum of squared samples
    double length() const { return end - start; }
};

// The stretches of sound in interleaved 16-bit stereo PCM, in 10 ms windows;
// quiet gaps shorter than 150 ms are bridged, as they fall inside one clip.
QList<Span> soundSpans(const QByteArray& pcm) {
    QList<Span> spans;
    const qsizetype windows = pcm.size() / (windowFrames * bytesPerFrame);
    for (qsizetype w = 0; w < windows; ++w) {
        double energy = 0;
        for (int i = 0; i < windowFrames * 2; ++i) {
            const double s =
                qFromLittleEndian<qint16>(pcm.constData() + (w * windowFrames * 2 + i) * 2) / 32768.0;
            energy += s * s;
        }
        if (std::sqrt(energy / (windowFrames * 2)) < loudRms)
            continue;
        const double start = double(w) / 100, end = double(w + 1) / 100;
        if (!spans.isEmpty() && start - spans.last().end < 0.15) {
            spans.last().end = end;
            spans.last().energy += energy;
        } else {
            spans.append({start, end, energy});
        }
    }
    return spans;
}

QString describe(const QList<Span>& spans) {
    QStringList parts;
    for (const Span& s : spans)
        parts << QStringLiteral("%1-%2 s").arg(s.start, 0, 'f', 2).arg(s.end, 0, 'f', 2);
    return parts.join(", ");
}

// Seconds of quiet at the end of a recording whose sound is `spans`; none
// while nothing has sounded yet.
double quietAtEnd(const QByteArray& pcm, const QList<Span>& spans) {
    return spans.isEmpty() ? 0 : double(pcm.size()) / (rate * bytesPerFrame) - spans.last().end;
}

WavClip entryClip(int number) {
    QFile file(QStringLiteral(":/sounds/%1").arg(number));
    return file.open(QIODevice::ReadOnly) ? readWav(file.readAll()).value_or(WavClip{}) : WavClip{};
}

// The mean square of an 8-bit clip over its first `seconds`, on the scale of the 16-bit recording.
double meanSquare8(const WavClip& clip, double seconds) {
    const qsizetype count = std::min(clip.pcm.size(), qsizetype(seconds * clip.sampleRate) * clip.channels);
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const double s = (quint8(clip.pcm[i]) - 128) / 128.0;
        sum += s * s;
    }
    return count ? sum / count : 0;
}

// The sound requests of one help as the game makes them: the help taken at
// the first question of a game on the virtual platform, with sound on.
SoundRequests helpRequests(Control icon) {
    test::GameFixture f;
    qsizetype before = 0, after = 0;
    test::atQuestion(f, 1, [&] {
        before = f.platform.sounds.size();
        f.game->click(icon);
        after = f.platform.sounds.size();
    });
    return f.platform.sounds.mid(before, after - before);
}

// A clip of a rate no sound entry has, so its stream is known at the server.
const WavClip marker{1, 8000, 8, QByteArray(8000, char(128))};

} // namespace

Q_DECLARE_METATYPE(SoundRequests)

class RealSoundTest : public QObject {
    Q_OBJECT

    QProcess recorder;
    QByteArray recording;

    // The recording from `begin` on, in whole frames.
    QByteArray heardSince(qsizetype begin) const { return recording.mid(begin - begin % bytesPerFrame); }
    QString heardDescription(qsizetype begin) const {
        return "sound at " + describe(soundSpans(heardSince(begin)));
    }

    // Waits, up to `timeout` ms, until the server has removed `streams` of
    // the streams `events` saw and the recording since `begin` ends in
    // `quiet` seconds without sound; false when that does not come.
    bool waitPlayedOut(const test::StreamEvents& events, int streams, qsizetype begin, double quiet,
                       int timeout = 10000) {
        return QTest::qWaitFor(
            [&] {
                const QByteArray heard = heardSince(begin);
                return events.removed() >= streams && quietAtEnd(heard, soundSpans(heard)) >= quiet;
            },
            timeout);
    }

private slots:
    void initTestCase() {
        const QString monitor = qEnvironmentVariable("ZENVARA_NULL_SINK_MONITOR");
        QVERIFY2(!monitor.isEmpty(), "run this test through tests/realsound/with_null_sink.sh");
        connect(&recorder, &QProcess::readyReadStandardOutput, this,
                [this] { recording += recorder.readAllStandardOutput(); });
        recorder.start("parec",
                       {"--device=" + monitor, "--format=s16le", QStringLiteral("--rate=%1").arg(rate),
                        "--channels=2", "--raw", "--latency-msec=10"});
        QVERIFY2(recorder.waitForStarted(), qPrintable(recorder.errorString()));
        // Recording runs before anything plays, and its start-up delay (the
        // monitor's first second reaches the recorder late) is over.
        QTRY_VERIFY_WITH_TIMEOUT(recording.size() >= 2 * rate * bytesPerFrame, 10000);
    }

    // The client library is not loaded with the program: the first clip asked
    // for loads it. One that cannot be found is named, not a crash.
    void clientLibraryLoadsWithTheFirstClip() {
        const auto clientLoaded = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libpulse.so");
        };
        QVERIFY(!clientLoaded());
        test::StreamEvents events;
        QVERIFY(events.listening());
        PulseAudioOutput output;
        QVERIFY(!clientLoaded());
        output.start(marker);
        QVERIFY(clientLoaded());
        QTRY_COMPARE_WITH_TIMEOUT(events.made(), 1, 10000);

        QString error;
        QVERIFY(!PulseLibrary::load(QStringLiteral("zenvara-no-such-library"), 0, error));
        QVERIFY2(error.contains(QStringLiteral("zenvara-no-such-library")), qPrintable(error));
    }

    void playsClipThenSilenceCutsTune() {
        test::StreamEvents events;
        QVERIFY(events.listening());
        PulseAudioOutput output;
        SoundPlayer player(output);
        const qsizetype begin = recording.size();

        player.play(105);
        // Clip 105 played out, and a stretch of quiet recorded after it.
        QVERIFY2(waitPlayedOut(events, 1, begin, 0.5), qPrintable(heardDescription(begin)));
        player.play(107);
        QElapsedTimer tuneTime;
        tuneTime.start();
        // The tune heard for a while.
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         const QList<Span> spans = soundSpans(heardSince(begin));
                         return spans.size() >= 2 && spans[1].length() >= 0.6;
                     },
                     10000),
                 qPrintable(heardDescription(begin)));
        player.play(112);
        const double tuneRequested = tuneTime.elapsed() / 1000.0;
        QVERIFY2(waitPlayedOut(events, 2, begin, 1.5), qPrintable(heardDescription(begin)));

        const QByteArray heard = heardSince(begin);
        const QList<Span> spans = soundSpans(heard);
        qInfo().noquote() << "sound at" << describe(spans);
        QVERIFY2(spans.size() == 2, qPrintable("sound at " + describe(spans)));

        // The first stretch is clip 105 (16-bit stereo) whole, at its own level.
        const WavClip chime = entryClip(105);
        const QList<Span> expected = soundSpans(chime.pcm);
        QCOMPARE(expected.size(), 1);
        QVERIFY2(std::abs(spans[0].length() - expected[0].length()) <= 0.06, qPrintable(describe(spans)));
        QVERIFY2(std::abs(spans[0].energy / expected[0].energy - 1) <= 0.1,
                 qPrintable(QString::number(spans[0].energy / expected[0].energy)));

        // The 13.85 s tune (8-bit mono) sounded at its own level until 112 cut it;
        // then silence to the end.
        QVERIFY2(spans[1].length() >= 0.4 && spans[1].length() <= tuneRequested + 0.05,
                 qPrintable(describe(spans) + QStringLiteral(", 112 after %1 s").arg(tuneRequested)));
        const double level = spans[1].energy / (spans[1].length() * rate * 2);
        const double tuneLevel = meanSquare8(entryClip(107), spans[1].length());
        QVERIFY2(std::abs(level / tuneLevel - 1) <= 0.15, qPrintable(QString::number(level / tuneLevel)));
        const double recorded = double(heard.size()) / (rate * bytesPerFrame);
        QVERIFY2(recorded - spans[1].end >= 1.2, qPrintable(describe(spans)));
    }

    // A clip longer than the server's whole buffer (4 MB): the output hands
    // over what the server takes and the rest as the server asks for it.
    void playsClipLargerThanServerBufferWhole() {
        constexpr int longRate = 192000;
        constexpr double seconds = 6.0;
        const qsizetype frames = qsizetype(longRate * seconds);
        QByteArray pcm(frames * 4, Qt::Uninitialized);
        for (qsizetype f = 0; f < frames; ++f) {
            const auto sample = qint16(8000 * std::sin(2 * M_PI * 440 * double(f) / longRate));
            qToLittleEndian(sample, pcm.data() + f * 4);
            qToLittleEndian(sample, pcm.data() + f * 4 + 2);
        }
        QVERIFY(pcm.size() > 4 * 1024 * 1024);

        test::StreamEvents events;
        QVERIFY(events.listening());
        PulseAudioOutput output;
        const qsizetype begin = recording.size();
        output.start(WavClip{2, longRate, 16, pcm});
        QVERIFY2(waitPlayedOut(events, 1, begin, 0.3, int(seconds * 1000) + 10000),
                 qPrintable(heardDescription(begin)));

        const QList<Span> spans = soundSpans(heardSince(begin));
        QVERIFY2(spans.size() == 1, qPrintable("sound at " + describe(spans)));
        QVERIFY2(std::abs(spans[0].length() - seconds) <= 0.06, qPrintable("sound at " + describe(spans)));
    }

    // Nothing of the game stays at the server once a clip has played out.
    void streamClosesOncePlayedOut() {
        test::StreamEvents events;
        QVERIFY(events.listening());
        PulseAudioOutput output;
        SoundPlayer player(output);
        player.play(105); // 0.83 s
        QTRY_COMPARE_WITH_TIMEOUT(events.made(), 1, 10000);
        QCOMPARE(playbackStreams(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(playbackStreams(), 0, 1500);
    }

    void streamsCloseAfterHelpsAndQuickRequests_data() {
        QTest::addColumn<SoundRequests>("requests");
        QTest::newRow("fifty-fifty") << helpRequests(Control::Ima5050);
        QTest::newRow("friend call") << helpRequests(Control::Imapaf);
        QTest::newRow("audience poll") << helpRequests(Control::Imaata);
        // 0 is the request by name, which stops the sound.
        QTest::newRow("quick requests") << SoundRequests{{0, 107}, {0, 0},   {0, 107}, {0, 112}, {0, 105},
                                                         {0, 107}, {0, 101}, {0, 0},   {0, 0},   {0, 110}};
    }

    // Each request's stream is closed at the server, even one cut while the
    // server is still making it (a help asks for the tune and at once for
    // silence): afterwards the server has no stream of ours left.
    void streamsCloseAfterHelpsAndQuickRequests() {
        QFETCH(SoundRequests, requests);
        QVERIFY(!requests.isEmpty());
        PulseAudioOutput output;
        SoundPlayer player(output);
        const int before = playbackStreams();

        // Connected before the requests begin.
        output.start(marker);
        QTRY_VERIFY(test::listsStreamOfRate(marker.sampleRate));

        // The requests at a tenth of the game's pace.
        qint64 last = requests.first().at;
        for (const auto& request : requests) {
            QTest::qWait(int((request.at - last) / 10));
            last = request.at;
            if (request.number == 0)
                player.stop();
            else
                player.play(request.number);
        }
        player.stop();

        // The server makes one client's streams in the order asked: once it
        // lists the marker's, it has made every stream asked for before.
        output.start(marker);
        QTRY_VERIFY(test::listsStreamOfRate(marker.sampleRate));
        QTRY_COMPARE(playbackStreams(), before);
    }

    // The server goes away while a clip plays and comes back: the log says
    // so once, and the next request is heard on the new server.
    void reconnectsAfterTheServerWentAway() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        OwnServer server(dir);
        QVERIFY(server.start());
        const QByteArray shared = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", server.address().toLocal8Bit());
        test::recordLog();

        PulseAudioOutput output;
        SoundPlayer player(output);
        player.play(107); // the 13.85 s tune
        QTRY_COMPARE(playbackStreams(server.address()), 1);
        server.stop();
        QTRY_COMPARE(test::loggedLines().size(), 1);
        QVERIFY2(
            test::loggedLines().first().startsWith("No sound: the connection to the sound server was lost"),
            qPrintable(test::loggedLines().first()));

        QVERIFY(server.start());
        player.play(107);
        QTRY_COMPARE(playbackStreams(server.address()), 1);

        qInstallMessageHandler(nullptr);
        qputenv("PULSE_SERVER", shared);
        QCOMPARE(test::loggedLines().size(), 1);
    }

    void cleanupTestCase() {
        recorder.terminate();
        recorder.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(RealSoundTest)
#include "tst_realsound.moc"
