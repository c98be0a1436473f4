// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PulseAudioOutput.h"

#include "platform/FirstFrame.h"
#include "platform/PulseLibrary.h"

#include <QByteArray>
#include <QMetaObject>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <limits>
#include <mutex>
#include <utility>

namespace zenvara {

namespace {

// The game runs on silently without sound; the log hears of it once, not at every request.
void reportSilence(const QString& reason) {
    static std::once_flag reported;
    std::call_once(reported, [&reason] { qWarning("No sound: %s", qPrintable(reason)); });
}

// The client library's functions. A connection is made only once they have
// loaded, so whatever a connection runs finds them.
const PulseLibrary& pulse() {
    return *PulseLibrary::system();
}

// Holds the server connection's lock for a call from outside its thread.
class LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop* loop) : loop_(loop) { pulse().pa_threaded_mainloop_lock(loop_); }
    ~LoopLock() { pulse().pa_threaded_mainloop_unlock(loop_); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* loop_;
};

// The server reads a clip's samples in place; each write holds a reference to
// them until the server's client library lets the write go.
void releaseSamples(void* samples) {
    delete static_cast<QByteArray*>(samples);
}

} // namespace

// One connection to the sound server, run by the client library's own thread.
// The callbacks run on that thread with its lock held; the calls from the
// game's thread take the lock.
class PulseAudioOutput::Connection {
public:
    explicit Connection(QObject& owner) : owner_(owner) {
        loop_ = pulse().pa_threaded_mainloop_new();
        context_ = pulse().pa_context_new(pulse().pa_threaded_mainloop_get_api(loop_), "Zenvara");
        pulse().pa_context_set_state_callback(context_, onContextState, this);
        if (pulse().pa_context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0) {
            reportUnreachable();
            end();
        }
        pulse().pa_threaded_mainloop_start(loop_);
    }

    ~Connection() {
        pulse().pa_threaded_mainloop_stop(loop_);
        closeStream();
        pulse().pa_context_disconnect(context_);
        pulse().pa_context_unref(context_);
        pulse().pa_threaded_mainloop_free(loop_);
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // How a connection that has ended went: whether the server was ever
    // ready, and whether the end was a request the server left unanswered.
    struct Ending {
        bool reached;
        bool timedOut;
        Clock::time_point at;
    };

    std::optional<Ending> ending() {
        LoopLock lock(loop_);
        if (!endedAt_)
            return std::nullopt;
        return Ending{reached_, timedOut_, *endedAt_};
    }

    void play(const WavClip& clip) {
        LoopLock lock(loop_);
        closeStream();
        waiting_ = clip;
        if (pulse().pa_context_get_state(context_) == PA_CONTEXT_READY)
            openStream();
    }

    void stop() {
        LoopLock lock(loop_);
        waiting_.reset();
        closeStream();
    }

private:
    QString error() const { return QString::fromUtf8(pulse().pa_strerror(pulse().pa_context_errno(context_))); }

    // From any thread: the warning is written on the game's thread.
    void report(const QString& reason) {
        QMetaObject::invokeMethod(
            &owner_, [reason] { reportSilence(reason); }, Qt::QueuedConnection);
    }

    void end() {
        if (!endedAt_)
            endedAt_ = Clock::now();
    }

    void reportUnreachable() {
        report(QStringLiteral("the sound server cannot be reached (%1)").arg(error()));
    }

    static void onContextState(pa_context* context, void* self) {
        auto& connection = *static_cast<Connection*>(self);
        const pa_context_state_t state = pulse().pa_context_get_state(context);
        if (state == PA_CONTEXT_READY) {
            connection.reached_ = true;
            if (connection.waiting_)
                connection.openStream();
        } else if (!PA_CONTEXT_IS_GOOD(state)) {
            // Read before closing the stream, whose failure would overwrite the reason.
            if (connection.reached_)
                connection.report(QStringLiteral("the connection to the sound server was lost (%1)")
                                      .arg(connection.error()));
            else
                connection.reportUnreachable();
            if (pulse().pa_context_errno(context) == PA_ERR_TIMEOUT)
                connection.timedOut_ = true;
            connection.end();
            connection.waiting_.reset();
            connection.closeStream();
        }
    }

    void openStream() {
        const WavClip clip = *std::exchange(waiting_, std::nullopt);
        const pa_sample_spec spec{clip.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE,
                                  quint32(clip.sampleRate), quint8(clip.channels)};
        if (clip.pcm.isEmpty() || !pulse().pa_sample_spec_valid(&spec))
            return;
        stream_ = pulse().pa_stream_new(context_, "Zenvara", &spec, nullptr);
        if (!stream_) {
            dropStream();
            return;
        }
        samples_ = clip.pcm;
        written_ = 0;
        // The server's buffer is asked to take the whole clip; the server
        // caps it at its own maximum and asks for the rest as it plays.
        pa_buffer_attr buffer;
        buffer.maxlength = quint32(-1);
        buffer.tlength = quint32(std::min<qsizetype>(samples_.size(), std::numeric_limits<qint32>::max()));
        buffer.prebuf = quint32(-1);
        buffer.minreq = quint32(-1);
        buffer.fragsize = quint32(-1);
        pulse().pa_stream_set_state_callback(stream_, onStreamState, this);
        pulse().pa_stream_set_write_callback(stream_, onWritable, this);
        if (pulse().pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
            dropStream();
    }

    // Closing a stream drops what the server still holds of it. A stream the
    // server is still creating cannot be closed yet (the client library
    // refuses and the server would keep it, empty, until the program ends):
    // it is closed as soon as it is made. The library keeps it until then.
    void closeStream() {
        if (!stream_)
            return;
        pulse().pa_stream_set_write_callback(stream_, nullptr, nullptr);
        if (pulse().pa_stream_get_state(stream_) == PA_STREAM_CREATING) {
            pulse().pa_stream_set_state_callback(stream_, closeOnceMade, nullptr);
        } else {
            pulse().pa_stream_set_state_callback(stream_, nullptr, nullptr);
            pulse().pa_stream_disconnect(stream_);
        }
        pulse().pa_stream_unref(stream_);
        stream_ = nullptr;
        samples_.clear();
    }

    static void closeOnceMade(pa_stream* stream, void*) {
        if (pulse().pa_stream_get_state(stream) == PA_STREAM_READY)
            pulse().pa_stream_disconnect(stream);
    }

    // The server refused the stream or a write to it: the clip is not heard.
    // A server that did not answer in time is not asked again on this
    // connection: the next try makes a new one.
    void dropStream() {
        report(QStringLiteral("the audio output failed (%1)").arg(error()));
        if (pulse().pa_context_errno(context_) == PA_ERR_TIMEOUT) {
            timedOut_ = true;
            end();
        }
        closeStream();
    }

    static void onStreamState(pa_stream* stream, void* self) {
        auto& connection = *static_cast<Connection*>(self);
        if (pulse().pa_stream_get_state(stream) == PA_STREAM_FAILED)
            connection.dropStream();
    }

    // The server asks for `bytes` more; once the whole clip is written, the
    // stream waits to be played out and closes then.
    static void onWritable(pa_stream* stream, size_t bytes, void* self) {
        auto& connection = *static_cast<Connection*>(self);
        const qsizetype length =
            std::min<qsizetype>(qsizetype(bytes), connection.samples_.size() - connection.written_);
        if (length > 0) {
            auto* reference = new QByteArray(connection.samples_);
            // A refused write takes no reference: nothing will release it but us.
            if (pulse().pa_stream_write_ext_free(stream, connection.samples_.constData() + connection.written_,
                                         size_t(length), releaseSamples, reference, 0,
                                         PA_SEEK_RELATIVE) < 0) {
                delete reference;
                connection.dropStream();
                return;
            }
            connection.written_ += length;
        }
        if (connection.written_ == connection.samples_.size()) {
            pulse().pa_stream_set_write_callback(stream, nullptr, nullptr);
            if (pa_operation* drain = pulse().pa_stream_drain(stream, onPlayedOut, self))
                pulse().pa_operation_unref(drain);
        }
    }

    static void onPlayedOut(pa_stream* stream, int success, void* self) {
        auto& connection = *static_cast<Connection*>(self);
        if (success && stream == connection.stream_)
            connection.closeStream();
    }

    QObject& owner_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    bool reached_ = false;
    bool timedOut_ = false;
    std::optional<Clock::time_point> endedAt_;
    // A clip asked for while the connection is being made.
    std::optional<WavClip> waiting_;
    // The clip of the open stream and how much of it the server has taken.
    QByteArray samples_;
    qsizetype written_ = 0;
};

PulseAudioOutput::PulseAudioOutput() = default;

PulseAudioOutput::~PulseAudioOutput() {
    stop();
}

// Opening the new clip closes the one in progress; a held request is replaced.
void PulseAudioOutput::start(const WavClip& clip) {
    if (holding_)
        held_ = clip;
    else
        open(clip);
}

void PulseAudioOutput::stop() {
    held_.reset();
    if (connection_)
        connection_->stop();
}

void PulseAudioOutput::holdUntilFirstFrame(QWidget& window) {
    holding_ = true;
    afterFirstFrame(window, [this] {
        holding_ = false;
        if (held_) {
            const WavClip clip = *std::exchange(held_, std::nullopt);
            open(clip);
        }
    });
}

// A server that was lost is looked for again at the next request. A try
// that could not reach the server, or a server that stopped answering, is
// followed by a pause in which requests are not heard; each such try doubles
// the pause, up to a cap, and a server that was reached starts it afresh.
void PulseAudioOutput::open(const WavClip& clip) {
    if (connection_) {
        if (const auto ending = connection_->ending()) {
            connection_.reset();
            if (ending->reached)
                retryPause_ = firstRetryPause;
            if (ending->reached && !ending->timedOut) {
                nextTry_ = {};
            } else {
                nextTry_ = ending->at + retryPause_;
                retryPause_ = std::min(2 * retryPause_, lastRetryPause);
            }
        }
    }
    if (!connection_) {
        if (Clock::now() < nextTry_)
            return;
        QString error;
        if (!PulseLibrary::system(&error)) {
            reportSilence(QStringLiteral("the sound server's client library cannot be loaded (%1)").arg(error));
            return;
        }
        connection_ = std::make_unique<Connection>(*this);
    }
    connection_->play(clip);
}

} // namespace zenvara
