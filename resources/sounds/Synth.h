// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <vector>

// A small additive synthesiser for the game's sound clips: notes are sums of
// sine partials shaped by an envelope, mixed into a float track.
namespace zenvara::soundgen {

// Frequency in Hz of a note name such as "A4", "C#5" or "Bb2" (equal temperament, A4 = 440 Hz).
double hz(std::string_view name);

struct Partial {
    double ratio;     // frequency relative to the note's
    double amplitude; // relative to the other partials
    double decay = 0; // exponential decay rate in 1/s; 0 sustains
};
using Timbre = std::vector<Partial>;

// Attack and release follow a raised cosine, so a note starts and ends at zero
// without a click; between them the level falls from 1 towards `sustain`.
struct Envelope {
    double attack = 0.01; // seconds
    double decay = 0.2;   // time constant of the fall towards `sustain`, seconds
    double sustain = 1.0; // level
    double release = 0.1; // seconds
};

struct Note {
    double start = 0;    // seconds into the clip
    double length = 0.5; // seconds until the release begins
    double freq = 440;
    double glideTo = 0; // if set, the pitch glides exponentially to this frequency over `length`
    double gain = 1;
    double pan = 0; // -1 left .. 1 right; ignored in mono
    Timbre timbre;
    Envelope env;
    double vibratoRate = 0, vibratoDepth = 0; // Hz, fraction of the frequency
    double tremoloRate = 0, tremoloDepth = 0; // Hz, fraction of the level
};

namespace timbres {
Timbre brass();
Timbre bell();
Timbre marimba();
Timbre electricPiano();
Timbre pad();
Timbre flute();
Timbre drum();
Timbre pluck();
} // namespace timbres

class Track {
public:
    Track(int sampleRate, int channels, int frames);

    void add(const Note& note);
    // Adds a note twice, slightly detuned either side, for a wider chorus sound.
    void addChorused(Note note, double detune = 0.003);
    // A short feedback room so the notes blend instead of sounding dry.
    void addRoom(double mix);
    // Scales to the given peak and fades the last `fadeOut` seconds to zero.
    void finish(double peak, double fadeOut);

    int sampleRate() const { return rate_; }
    int channels() const { return channels_; }
    int frames() const { return frames_; }
    double seconds() const { return double(frames_) / rate_; }
    // Interleaved samples in [-1, 1].
    const std::vector<float>& samples() const { return samples_; }

private:
    int rate_;
    int channels_;
    int frames_;
    std::vector<float> samples_;
};

} // namespace zenvara::soundgen
