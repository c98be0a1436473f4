#include "ui/QtAudioOutput.h"

#include "ui/FirstFrame.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>
#include <QtGlobal>
#include <mutex>
#include <utility>

namespace zenvara {

namespace {

// Longer than the sound server's buffer behind an idle sink.
constexpr int PlayOutMs = 500;

QAudioFormat formatOf(const WavClip& clip) {
    QAudioFormat format;
    format.setSampleRate(clip.sampleRate);
    format.setChannelCount(clip.channels);
    format.setSampleFormat(clip.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return format;
}

// The game runs on silently without sound; the log hears of it once, not at every request.
void reportSilence(const char* reason) {
    static std::once_flag reported;
    std::call_once(reported, [reason] { qWarning("No sound: %s", reason); });
}

QtMessageHandler handlerBeforeLookup = nullptr;

void holdBackPulseAudioLines(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.startsWith(u"PulseAudioService:"))
        handlerBeforeLookup(type, context, message);
}

// Qt's PulseAudio backend logs a line of its own when it finds no server. The
// missing device is reported by reportSilence, so that the log holds one line
// for it; the backend's line is held back while it starts on the first lookup.
QAudioDevice defaultOutputDevice() {
    static std::once_flag firstLookup;
    std::call_once(firstLookup, [] {
        handlerBeforeLookup = qInstallMessageHandler(holdBackPulseAudioLines);
        QMediaDevices::defaultAudioOutput();
        qInstallMessageHandler(handlerBeforeLookup);
    });
    return QMediaDevices::defaultAudioOutput();
}

} // namespace

QtAudioOutput::QtAudioOutput() = default;

QtAudioOutput::~QtAudioOutput() {
    stop();
}

void QtAudioOutput::start(const WavClip& clip) {
    stop();
    if (holding_)
        held_ = clip;
    else
        open(clip);
}

void QtAudioOutput::stop() {
    held_.reset();
    if (sink_) {
        sink_->stop();
        sink_.reset();
    }
    buffer_.close();
}

void QtAudioOutput::holdUntilFirstFrame(QWidget& window) {
    holding_ = true;
    afterFirstFrame(window, [this] {
        holding_ = false;
        if (held_) {
            const WavClip clip = *std::exchange(held_, std::nullopt);
            open(clip);
        }
    });
}

void QtAudioOutput::open(const WavClip& clip) {
    const QAudioDevice device = defaultOutputDevice();
    if (device.isNull()) {
        reportSilence("there is no audio output device");
        return;
    }
    const QAudioFormat format = formatOf(clip);
    if (!device.isFormatSupported(format)) {
        reportSilence("the audio device does not take the clip's format");
        return;
    }
    buffer_.setData(clip.pcm);
    buffer_.open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    closeWhenPlayedOut(sink_.get());
    sink_->start(&buffer_);
    if (sink_->error() != QAudio::NoError) {
        reportSilence("the audio output did not start");
        stop();
    }
}

// A sink that has handed its whole buffer to the sound server goes idle but
// keeps its stream at the server running, which wakes the program many times
// a second. It is closed instead once the server has had time to play the
// last of it (closing flushes what the server still holds), unless a newer
// clip has replaced it by then.
void QtAudioOutput::closeWhenPlayedOut(QAudioSink* sink) {
    connect(sink, &QAudioSink::stateChanged, this, [this, sink](QAudio::State state) {
        if (state != QAudio::IdleState)
            return;
        QTimer::singleShot(PlayOutMs, this, [this, sink] {
            if (sink_.get() == sink && sink_->state() == QAudio::IdleState)
                stop();
        });
    });
}

} // namespace zenvara
