// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures, at a PulseAudio null sink, the time from a play request to the
// first sound and from a stop request to the last sound: plays clip 105
// repeatedly through the game's audio output while recording the sink's
// monitor; then the time from a play request to sound once the previous clip
// has ended and the output has closed its sink. Run it through bench/sound_latency.sh.
// A time is known to about one delivery of the recorder (5 ms): figures that
// close to zero, negative ones included, mean the sound came at once.

#include "game/sound/SoundPlayer.h"
#include "platform/PulseAudioOutput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

constexpr int rate = 44100;
constexpr int bytesPerFrame = 4; // 16-bit stereo, the null sink's own format
constexpr int soundLevel = 100;  // a sample above this (about -50 dBFS) is sound
constexpr int rounds = 20;

void waitFor(const std::function<bool()>& done, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, int(deadline.remainingTime()));
}

void pause(int ms) {
    waitFor([] { return false; }, ms);
}

void printSummary(const char* what, QList<double> values) {
    std::sort(values.begin(), values.end());
    std::printf("%s over %lld rounds: median %.1f ms, min %.1f ms, max %.1f ms\n", what,
                static_cast<long long>(values.size()), values[values.size() / 2], values.front(),
                values.back());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString monitor = qEnvironmentVariable("ZENVARA_NULL_SINK_MONITOR");
    if (monitor.isEmpty()) {
        std::fprintf(stderr, "run through bench/sound_latency.sh\n");
        return 1;
    }

    QElapsedTimer clock;
    clock.start();
    // Capture times (ns on `clock`) of the first sound since the play request and of the latest sound.
    std::optional<qint64> firstSound;
    qint64 lastSound = 0;
    bool listening = false;

    QProcess recorder;
    QByteArray pending; // bytes of a partial frame
    QObject::connect(&recorder, &QProcess::readyReadStandardOutput, [&] {
        const qint64 arrivedAt = clock.nsecsElapsed();
        pending += recorder.readAllStandardOutput();
        const qsizetype frames = pending.size() / bytesPerFrame;
        for (qsizetype f = 0; f < frames; ++f) {
            const qint16 left = qFromLittleEndian<qint16>(pending.constData() + f * bytesPerFrame);
            const qint16 right = qFromLittleEndian<qint16>(pending.constData() + f * bytesPerFrame + 2);
            if (std::abs(left) <= soundLevel && std::abs(right) <= soundLevel)
                continue;
            // The last frame of a delivery was captured about when it arrived;
            // frame f was captured (frames - f) frame times earlier. The
            // resolution is about one delivery of the recorder, 5 ms.
            lastSound = arrivedAt - (frames - f) * 1'000'000'000LL / rate;
            if (listening && !firstSound)
                firstSound = lastSound;
        }
        pending.remove(0, frames * bytesPerFrame);
    });
    recorder.start("parec", {"--device=" + monitor, "--format=s16le", QStringLiteral("--rate=%1").arg(rate),
                             "--channels=2", "--raw", "--latency-msec=5"});
    if (!recorder.waitForStarted()) {
        std::fprintf(stderr, "parec did not start\n");
        return 1;
    }
    // The monitor's first second or so reaches the recorder late; let it settle.
    pause(3000);

    zenvara::PulseAudioOutput output;
    zenvara::SoundPlayer player(output);
    QList<double> starts, stops;
    // Plays clip 105 and waits up to 2 s for its first sound; returns when
    // it was requested, or nothing when no sound came.
    const auto playAndHear = [&]() -> std::optional<qint64> {
        firstSound.reset();
        listening = true;
        const qint64 playAt = clock.nsecsElapsed();
        player.play(105);
        waitFor([&] { return firstSound.has_value(); }, 2000);
        listening = false;
        return firstSound ? std::optional(playAt) : std::nullopt;
    };
    for (int round = 1; round <= rounds; ++round) {
        const std::optional<qint64> playAt = playAndHear();
        if (!playAt) {
            std::fprintf(stderr, "round %d: no sound within 2 s\n", round);
            return 1;
        }
        pause(200);
        const qint64 stopAt = clock.nsecsElapsed();
        player.stop();
        pause(300); // the sink falls silent and the recorder has delivered the end
        starts << (*firstSound - *playAt) / 1e6;
        stops << (lastSound - stopAt) / 1e6; // may fall a few ms below zero: see resolution
        std::printf("round %2d: play to first sound %.1f ms, stop to last sound %.1f ms\n", round,
                    starts.last(), stops.last());
    }
    printSummary("play request to first sound at the null sink", starts);
    printSummary("stop request to last sound at the null sink", stops);

    // The same request once the previous clip has played to its end and the
    // output has closed its sink by itself, as at rest in the game.
    QList<double> reopens;
    for (int round = 1; round <= rounds / 2; ++round) {
        pause(2000); // clip 105 lasts 0.83 s; the sink closes soon after
        const std::optional<qint64> playAt = playAndHear();
        if (!playAt) {
            std::fprintf(stderr, "reopening round %d: no sound within 2 s\n", round);
            return 1;
        }
        reopens << (*firstSound - *playAt) / 1e6;
        std::printf("reopening round %2d: play to first sound %.1f ms\n", round, reopens.last());
    }
    printSummary("play request to first sound after the output closed itself", reopens);
    recorder.terminate();
    recorder.waitForFinished();
    return 0;
}
