// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <memory>
#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

namespace zenvara {

// The functions of the PulseAudio client library that the audio output calls.
#define ZENVARA_PULSE_FUNCTIONS(F)                                                                          \
    F(pa_context_connect)                                                                                   \
    F(pa_context_disconnect)                                                                                \
    F(pa_context_errno)                                                                                     \
    F(pa_context_get_state)                                                                                 \
    F(pa_context_new)                                                                                       \
    F(pa_context_set_state_callback)                                                                        \
    F(pa_context_unref)                                                                                     \
    F(pa_operation_unref)                                                                                   \
    F(pa_sample_spec_valid)                                                                                 \
    F(pa_stream_connect_playback)                                                                           \
    F(pa_stream_disconnect)                                                                                 \
    F(pa_stream_drain)                                                                                      \
    F(pa_stream_get_state)                                                                                  \
    F(pa_stream_new)                                                                                        \
    F(pa_stream_set_state_callback)                                                                         \
    F(pa_stream_set_write_callback)                                                                         \
    F(pa_stream_unref)                                                                                      \
    F(pa_stream_write_ext_free)                                                                             \
    F(pa_strerror)                                                                                          \
    F(pa_threaded_mainloop_free)                                                                            \
    F(pa_threaded_mainloop_get_api)                                                                         \
    F(pa_threaded_mainloop_lock)                                                                            \
    F(pa_threaded_mainloop_new)                                                                             \
    F(pa_threaded_mainloop_start)                                                                           \
    F(pa_threaded_mainloop_stop)                                                                            \
    F(pa_threaded_mainloop_unlock)

// The PulseAudio client library, loaded when it is first needed rather than
// with the program: it brings a dozen libraries of its own (sound file codecs
// among them), and loading them all before the board's first frame delayed
// that frame by several milliseconds. The audio output asks for it once the
// board is on the screen. The library stays loaded for the rest of the run.
struct PulseLibrary {
#define ZENVARA_PULSE_POINTER(name) decltype(&::name) name = nullptr;
    ZENVARA_PULSE_FUNCTIONS(ZENVARA_PULSE_POINTER)
#undef ZENVARA_PULSE_POINTER

    // The library of that name and major version with each of its functions;
    // null, with the reason in `error`, where it or one of them is missing.
    static std::unique_ptr<const PulseLibrary> load(const QString& name, int version, QString& error);
    // The system's library, loaded on the first call; null where it cannot
    // be loaded, at this and every later call, with the reason in `error`
    // when one is given.
    static const PulseLibrary* system(QString* error = nullptr);
};

} // namespace zenvara
