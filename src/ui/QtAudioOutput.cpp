#include "ui/QtAudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QtGlobal>
#include <mutex>

namespace zenvara {

namespace {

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
    sink_->start(&buffer_);
    if (sink_->error() != QAudio::NoError) {
        reportSilence("the audio output did not start");
        stop();
    }
}

void QtAudioOutput::stop() {
    if (sink_) {
        sink_->stop();
        sink_.reset();
    }
    buffer_.close();
}

} // namespace zenvara
