#pragma once

#include "game/sound/AudioOutput.h"

#include <QBuffer>
#include <memory>

class QAudioSink;

namespace zenvara {

// Plays clips on the default audio device through one QAudioSink at a time,
// fed from a buffer; the sink of the previous clip is stopped before the next
// one starts, so a new clip cuts the old one instead of mixing with it. Without
// a usable device it stays silent and writes one warning for the whole run.
class QtAudioOutput final : public AudioOutput {
public:
    QtAudioOutput();
    ~QtAudioOutput() override;

    void start(const WavClip& clip) override;
    void stop() override;

private:
    std::unique_ptr<QAudioSink> sink_;
    QBuffer buffer_;
};

} // namespace zenvara
