// Measures the time from a play request to the first sound at a PulseAudio
// null sink: plays clip 105 repeatedly through the game's audio output while
// recording the sink's monitor. Run it through bench/sound_latency.sh.

#include "game/sound/SoundPlayer.h"
#include "ui/QtAudioOutput.h"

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

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
    qint64 requestedAt = 0;
    std::optional<double> captureMs, deliveryMs; // of the current round
    bool listening = false;

    QProcess recorder;
    QByteArray pending; // bytes of a partial frame
    QObject::connect(&recorder, &QProcess::readyReadStandardOutput, [&] {
        const qint64 arrivedAt = clock.nsecsElapsed();
        pending += recorder.readAllStandardOutput();
        const qsizetype frames = pending.size() / bytesPerFrame;
        for (qsizetype f = 0; listening && !captureMs && f < frames; ++f) {
            const qint16 left = qFromLittleEndian<qint16>(pending.constData() + f * bytesPerFrame);
            const qint16 right = qFromLittleEndian<qint16>(pending.constData() + f * bytesPerFrame + 2);
            if (std::abs(left) > soundLevel || std::abs(right) > soundLevel) {
                // The last frame of a delivery was captured about when it arrived;
                // frame f was captured (frames - f) frame times earlier.
                const double arrivedMs = (arrivedAt - requestedAt) / 1e6;
                deliveryMs = arrivedMs;
                captureMs = arrivedMs - 1000.0 * (frames - f) / rate;
            }
        }
        pending.remove(0, frames * bytesPerFrame);
    });
    recorder.start("parec", {"--device=" + monitor, "--format=s16le", QStringLiteral("--rate=%1").arg(rate),
                             "--channels=2", "--raw", "--latency-msec=5"});
    if (!recorder.waitForStarted()) {
        std::fprintf(stderr, "parec did not start\n");
        return 1;
    }

    zenvara::QtAudioOutput output;
    zenvara::SoundPlayer player(output);
    waitFor([] { return false; }, 1000); // the recorder is running before the first request

    QList<double> capture, delivery;
    for (int round = 0; round < rounds; ++round) {
        captureMs.reset();
        deliveryMs.reset();
        listening = true;
        requestedAt = clock.nsecsElapsed();
        player.play(105);
        waitFor([&] { return captureMs.has_value(); }, 2000);
        listening = false;
        player.stop();
        if (!captureMs) {
            std::fprintf(stderr, "round %d: no sound within 2 s\n", round + 1);
            return 1;
        }
        std::printf("round %2d: sound captured %.1f ms after the request (delivered to the recorder at %.1f ms)\n",
                    round + 1, *captureMs, *deliveryMs);
        capture << *captureMs;
        delivery << *deliveryMs;
        waitFor([] { return false; }, 300); // let the sink fall silent again
    }
    std::printf("play request to sound at the null sink over %d rounds: median %.1f ms, min %.1f ms, max %.1f ms\n",
                rounds, median(capture), *std::min_element(capture.begin(), capture.end()),
                *std::max_element(capture.begin(), capture.end()));
    std::printf("(delivery to the recorder, an upper bound: median %.1f ms)\n", median(delivery));
    recorder.terminate();
    recorder.waitForFinished();
    return 0;
}
