// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace zenvara::soundgen {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;

// Smooth rise from 0 to 1 that is flat at both ends, so fades built on it start and stop without a
// corner. Inputs outside 0 to 1 are held at the ends; 0.25 gives about 0.15.
double raisedCosine(double x) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
}

double envelopeLevel(const Envelope& env, double length, double t) {
    const auto held = [&](double u) {
        if (u < env.attack)
            return raisedCosine(u / env.attack);
        return env.sustain + (1 - env.sustain) * std::exp(-(u - env.attack) / env.decay);
    };
    if (t < length)
        return held(t);
    // The release starts from the level reached at the note's end, not from 1, so a note cut off
    // during its attack does not jump. It reaches 0 where add() stops writing.
    return held(length) * (1 - raisedCosine((t - length) / env.release));
}

// Partials close to the Nyquist frequency fade out smoothly instead of aliasing;
// the fade matters for gliding notes, whose partials cross the limit.
double bandLimit(double freq, int rate) {
    // Full level up to 0.35 of the sample rate and silent from 0.45 on. At 44100 Hz that is a fade
    // from 15435 to 19845 Hz.
    return std::clamp((0.45 * rate - freq) / (0.1 * rate), 0.0, 1.0);
}

} // namespace

// Equal temperament around A4 = 440 Hz. Eb5 gives semitone 4 - 1 = 3, number 12 * 6 + 3 = 75 and
// so about 622.25 Hz. A name without an octave number throws as well.
double hz(std::string_view name) {
    static constexpr int semitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw std::invalid_argument("bad note name: " + std::string(name));
    int semitone = semitoneOfLetter[name[0] - 'A'];
    std::size_t pos = 1;
    // The increment steps past the sign, so what remains is the octave. A lower-case b is a flat;
    // the note B is upper case.
    if (name[pos] == '#' || name[pos] == 'b')
        semitone += name[pos++] == '#' ? 1 : -1;
    const int octave = std::stoi(std::string(name.substr(pos)));
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

namespace timbres {
// Each partial is a multiple of the note's frequency, an amplitude and, where given, a decay rate
// per second. Amplitudes matter just relative to each other, since add() divides by their sum.
Timbre brass() {
    return {{1, 1}, {2, .75}, {3, .55}, {4, .4}, {5, .28}, {6, .18}, {7, .11}, {8, .07}};
}
// Multiples such as 2.76 and 5.4 are not whole numbers, which gives the metallic ring. Higher
// partials die faster, so the tone mellows as it fades.
Timbre bell() {
    return {{1, 1, 1.2}, {2, .5, 2.2}, {2.76, .35, 3.2}, {5.4, .2, 5}, {8.93, .08, 8}};
}
Timbre marimba() {
    return {{1, 1, 4}, {4, .25, 14}, {9.9, .06, 30}};
}
Timbre electricPiano() {
    return {{1, 1, 1}, {2, .4, 2.5}, {3, .12, 4}, {4, .05, 6}};
}
Timbre pad() {
    return {{1, 1}, {2, .5}, {3, .33}, {4, .2}, {5, .12}, {6, .07}};
}
Timbre flute() {
    return {{1, 1}, {2, .2}, {3, .08}};
}
Timbre drum() {
    return {{1, 1, 7}, {1.6, .35, 12}, {2.3, .15, 18}};
}
Timbre pluck() {
    return {{1, 1, 3}, {2, .6, 5}, {3, .35, 8}, {4, .2, 11}, {5, .1, 15}};
}
} // namespace timbres

// Samples are interleaved by channel. The frame count is widened before multiplying so that the
// product is not computed as an int.
Track::Track(int sampleRate, int channels, int frames)
    : rate_(sampleRate), channels_(channels), frames_(frames), samples_(std::size_t(frames) * channels) {}

// Mixes the note into what the track already holds. The timbre needs a non-zero amplitude sum,
// because the gain is divided by it.
void Track::add(const Note& note) {
    double total = 0;
    for (const Partial& p : note.timbre)
        total += p.amplitude;
    // Equal-power panning: the centre gives 1 on both sides, hard left gives about 1.41 and 0. The
    // squares of the two gains add up to 2 at any pan.
    const double angle = (std::clamp(note.pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    const double channelGain[2] = {std::cos(angle) * std::numbers::sqrt2,
                                   std::sin(angle) * std::numbers::sqrt2};

    const int first = int(std::lround(note.start * rate_));
    const int last =
        std::min(frames_, int(std::lround((note.start + note.length + note.env.release) * rate_)));
    // Phase is accumulated frame by frame because glide and vibrato change the frequency;
    // computing it from the elapsed time would make the wave jump.
    std::vector<double> phases(note.timbre.size(), 0.0);
    for (int i = std::max(first, 0); i < last; ++i) {
        const double t = double(i - first) / rate_;
        double freq = note.freq;
        // Moves by equal ratios, so the glide sounds even: 1760 to 220 Hz passes 622 Hz halfway.
        // After the note's length it stays on the target, and a target of 0 means no glide.
        if (note.glideTo > 0)
            freq *= std::pow(note.glideTo / note.freq, std::min(t / note.length, 1.0));
        freq *= 1 + note.vibratoDepth * std::sin(twoPi * note.vibratoRate * t);

        double value = 0;
        for (std::size_t k = 0; k < note.timbre.size(); ++k) {
            const Partial& p = note.timbre[k];
            const double partialFreq = freq * p.ratio;
            phases[k] += twoPi * partialFreq / rate_;
            value +=
                p.amplitude * std::exp(-p.decay * t) * bandLimit(partialFreq, rate_) * std::sin(phases[k]);
        }
        const double tremolo = 1 - note.tremoloDepth * (0.5 + 0.5 * std::sin(twoPi * note.tremoloRate * t));
        value *= note.gain / total * tremolo * envelopeLevel(note.env, note.length, t);

        if (channels_ == 1) {
            samples_[i] += float(value);
        } else {
            samples_[2 * i] += float(value * channelGain[0]);
            samples_[2 * i + 1] += float(value * channelGain[1]);
        }
    }
}

void Track::addChorused(Note note, double detune) {
    note.gain *= 0.5;
    const double freq = note.freq;
    const double glide = note.glideTo;
    // The glide target is scaled with the frequency, so both copies keep the same interval; a
    // target of 0 stays 0.
    for (double factor : {1 - detune, 1 + detune}) {
        note.freq = freq * factor;
        note.glideTo = glide * factor;
        add(note);
    }
}

void Track::addRoom(double mix) {
    // Three feedback combs with mutually prime delays (about 30 to 41 ms); the
    // right channel uses slightly longer delays so the room sounds wide.
    static constexpr double delays[] = {0.0297, 0.0371, 0.0411};
    // Must stay below 1 for the echoes to die out: successive repeats have 0.55, 0.30 and 0.17 of
    // the first one's level.
    constexpr double feedback = 0.55;
    for (int c = 0; c < channels_; ++c) {
        // Echoes are gathered apart and mixed in after all the combs have run, so each comb hears
        // the dry signal and not another comb's output.
        std::vector<double> wet(frames_, 0.0);
        for (double delay : delays) {
            const int d = int((delay + 0.0023 * c) * rate_);
            std::vector<double> comb(frames_, 0.0);
            for (int i = d; i < frames_; ++i)
                comb[i] = samples_[std::size_t(i - d) * channels_ + c] + feedback * comb[i - d];
            for (int i = 0; i < frames_; ++i)
                wet[i] += comb[i] / std::size(delays);
        }
        for (int i = 0; i < frames_; ++i)
            samples_[std::size_t(i) * channels_ + c] += float(mix * wet[i]);
    }
}

// Call it last, since anything added later would miss the scaling and the fade. A silent track
// gets scale 0, which avoids dividing by zero.
void Track::finish(double peak, double fadeOut) {
    float loudest = 0;
    for (float s : samples_)
        loudest = std::max(loudest, std::abs(s));
    const double scale = loudest > 0 ? peak / loudest : 0;
    // At least one frame, so the division below is valid even without a fade. The last frame
    // itself always ends at zero.
    const int fadeFrames = std::max(1, int(fadeOut * rate_));
    for (int i = 0; i < frames_; ++i) {
        const double fade = raisedCosine(double(frames_ - 1 - i) / fadeFrames);
        for (int c = 0; c < channels_; ++c)
            samples_[std::size_t(i) * channels_ + c] *= float(scale * fade);
    }
}

} // namespace zenvara::soundgen
