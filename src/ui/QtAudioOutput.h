#pragma once

#include "game/sound/AudioOutput.h"

#include <QBuffer>
#include <QObject>
#include <memory>
#include <optional>

class QAudioSink;
class QWidget;

namespace zenvara {

// Plays clips on the default audio device through one QAudioSink at a time,
// fed from a buffer; the sink of the previous clip is stopped before the next
// one starts, so a new clip cuts the old one instead of mixing with it. A sink
// is closed as soon as its clip has been played out, so that nothing runs at
// the sound server or in the program while all is quiet. Without a usable
// device it stays silent and writes one warning for the whole run.
class QtAudioOutput final : public QObject, public AudioOutput {
    Q_OBJECT
public:
    QtAudioOutput();
    ~QtAudioOutput() override;

    void start(const WavClip& clip) override;
    void stop() override;

    // Keeps the latest request until `window` has painted its first frame:
    // finding and opening the audio device should not hold that frame up.
    void holdUntilFirstFrame(QWidget& window);

private:
    void open(const WavClip& clip);
    void closeWhenPlayedOut(QAudioSink* sink);

    std::unique_ptr<QAudioSink> sink_;
    QBuffer buffer_;
    bool holding_ = false;
    std::optional<WavClip> held_;
};

} // namespace zenvara
