// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/sound/AudioOutput.h"

#include <QObject>
#include <chrono>
#include <memory>
#include <optional>

class QWidget;

namespace zenvara {

// Plays clips on the PulseAudio sound server, one stream per clip. The clip
// is handed to the server whole (as far as the server's buffer takes it), so
// the program wakes only when the server asks for more, and the stream is
// closed as soon as the server reports the clip played out: while all is
// quiet nothing runs, here or at the server. A new clip closes the stream of
// the one in progress, so it cuts the old clip instead of mixing with it.
//
// The connection to the server is made on the first request, without waiting
// for it, and kept; a clip asked for meanwhile plays once it is made. Without
// a server the output stays silent and writes one warning for the whole run.
// A lost connection is made anew on the next request; a server that cannot be
// reached or does not answer is tried again on a later request, after a
// pause that grows with each failed try, so a server that starts late is
// still found.
class PulseAudioOutput final : public QObject, public AudioOutput {
public:
    PulseAudioOutput();
    ~PulseAudioOutput() override;

    void start(const WavClip& clip) override;
    void stop() override;

    // Keeps the latest request until `window` has painted its first frame:
    // connecting to the sound server should not hold that frame up.
    void holdUntilFirstFrame(QWidget& window);

private:
    class Connection;
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::milliseconds firstRetryPause{1000};
    static constexpr std::chrono::milliseconds lastRetryPause{32000};

    void open(const WavClip& clip);

    std::unique_ptr<Connection> connection_;
    // No new connection is tried before this time.
    Clock::time_point nextTry_{};
    std::chrono::milliseconds retryPause_ = firstRetryPause;
    bool holding_ = false;
    std::optional<WavClip> held_;
};

} // namespace zenvara
