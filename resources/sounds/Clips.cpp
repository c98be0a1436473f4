// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Clips.h"

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace zenvara::soundgen {

namespace {

using Names = std::initializer_list<std::string_view>;

// Leaves start, length and frequency unset, because at() fills them in for each note. The pair
// lets one instrument be set up once and then placed many times.
Note voice(Timbre timbre, Envelope env, double gain) {
    Note n;
    n.timbre = std::move(timbre);
    n.env = env;
    n.gain = gain;
    return n;
}

// The note comes in by value, so the caller's base stays as it was. Pan, vibrato, tremolo and any
// glide target carry over from it; a different glide must be set on the returned copy.
Note at(Note n, double start, double length, double freq) {
    n.start = start;
    n.length = length;
    n.freq = freq;
    return n;
}

// The base's own frequency is overwritten for each name, which is why callers pass 0 for it. Each
// tone gets the full gain, so more names make a louder chord until finish() rescales the track.
void chord(Track& track, const Note& base, Names names) {
    for (std::string_view name : names)
        track.add(at(base, base.start, base.length, hz(name)));
}

// Works like chord(), but each tone goes in as two slightly detuned copies at half gain, which
// gives sustained chords a slow beating.
void padChord(Track& track, const Note& base, Names names) {
    for (std::string_view name : names)
        track.addChorused(at(base, base.start, base.length, hz(name)));
}

// A timpani-like thump: the pitch drops quickly onto the note while the partials die away.
void drum(Track& track, double start, std::string_view name, double gain) {
    // The length doubles as the glide time: A1 starts at 71.5 Hz, reaches 55 Hz after 0.05 s and
    // then rings on at that pitch through the 0.6 s release.
    Note n = at(voice(timbres::drum(), {.attack = 0.003, .release = 0.6}, gain), start, 0.05, hz(name) * 1.3);
    n.glideTo = hz(name);
    track.add(n);
}

// A melody given as (note, beats) pairs, played one after the other from `start`.
void melody(Track& track, const Note& base, double start, double beat,
            std::initializer_list<std::pair<std::string_view, double>> notes) {
    // Each note stops 0.05 s before the next begins, so repeated pitches stay distinct while the
    // release may overlap. A note must therefore last longer than 0.05 s: one beat of 0.25 s
    // sounds for 0.2 s.
    for (const auto& [name, beats] : notes) {
        track.add(at(base, start, beats * beat - 0.05, hz(name)));
        start += beats * beat;
    }
}

// Chord tones walked in a repeating order, one note per step.
void arpeggio(Track& track, const Note& base, double start, double step, int count,
              const std::vector<double>& tones, std::initializer_list<int> order) {
    // Copied into a vector because an initializer_list has no subscript. The order wraps round
    // when count is larger, so it must not be empty, and its entries must be valid indexes into
    // tones.
    const std::vector<int> steps(order);
    for (int i = 0; i < count; ++i)
        track.add(at(base, start + i * step, base.length, tones[steps[i % steps.size()]]));
}

} // namespace

// Both sweeps have died away by 0.98 s (0.5 + 0.42 + 0.06), just before the chord and drum land
// together at 1.05 s.
void composeFiftyFifty(Track& track) {
    Note sweep = voice(timbres::flute(), {.attack = 0.05, .release = 0.06}, 0.8);
    sweep.tremoloRate = 30;
    sweep.tremoloDepth = 0.3;
    for (double start : {0.0, 0.5}) {
        Note high = at(sweep, start, 0.42, 1760);
        high.glideTo = 220;
        track.add(high);
        // Starts at 1.5 times the main sweep and ends at 1.5 times its target. As glides move by
        // equal ratios, the two stay a fifth apart all the way down through three octaves.
        Note fifth = at(sweep, start, 0.42, 2640);
        fifth.glideTo = 330;
        fifth.gain = 0.4;
        track.add(fifth);
    }
    chord(track, at(voice(timbres::pluck(), {.attack = 0.005, .release = 0.8}, 0.45), 1.05, 0.1, 0),
          {"A3", "C#4", "E4", "A4"});
    drum(track, 1.05, "A1", 1.0);
    // The room comes before finish() here and in the other clips, because the echoes change the
    // peak level and must themselves be scaled and faded.
    track.addRoom(0.25);
    track.finish(0.9, 0.05);
}

// The drone's 1.6 s attack takes up most of its 2.25 s, so it is still swelling for most of the
// clip.
void composeSuspense(Track& track) {
    padChord(track, at(voice(timbres::pad(), {.attack = 1.6, .release = 0.2}, 0.5), 0, 2.25, 0),
             {"D2", "A2"});
    // Seven beats grow from 0.6 to 0.96. They come in pairs about 0.2 s apart, and the pairs
    // themselves draw closer: 0.85, then 0.7, then 0.5 s to the next start.
    double gain = 0.6;
    for (double start : {0.0, 0.22, 0.85, 1.07, 1.55, 1.75, 2.05}) {
        drum(track, start, "A1", gain);
        gain += 0.06;
    }
    // Two wavering tones a semitone apart rub against each other. The second enters 0.6 s later,
    // but both end at 2.25 s together with the drone.
    Note tension = voice(timbres::flute(), {.attack = 0.8, .release = 0.2}, 0.25);
    tension.tremoloRate = 9;
    tension.tremoloDepth = 0.5;
    track.add(at(tension, 0.3, 1.95, hz("D5")));
    tension.gain = 0.2;
    track.add(at(tension, 0.9, 1.35, hz("Eb5")));
    track.addRoom(0.2);
    track.finish(0.9, 0.04);
}

// Four bars of 1.6 s make 6.4 s. Each layer divides the same bar: eight mallet steps of 0.2 s,
// four clock beats of 0.4 s and one bass note.
void composePollTheme(Track& track) {
    constexpr double bar = 1.6;
    // One row per bar, from the lowest tone to the highest. The arpeggio's order indexes into a
    // row, and the bass relies on entry 0 being the root.
    const std::vector<std::vector<double>> chords = {
        {hz("A3"), hz("C4"), hz("E4"), hz("A4")},
        {hz("F3"), hz("A3"), hz("C4"), hz("F4")},
        {hz("C4"), hz("E4"), hz("G4"), hz("C5")},
        {hz("E3"), hz("G#3"), hz("B3"), hz("E4")},
    };
    const Note mallet = voice(timbres::marimba(), {.attack = 0.003, .release = 0.3}, 0.6);
    const Note bass =
        voice(timbres::flute(), {.attack = 0.05, .decay = 0.8, .sustain = 0.7, .release = 0.2}, 0.5);
    for (int b = 0; b < 4; ++b) {
        // In the first bar the order gives A3 E4 A4 E4 C4 E4 A4 E4. Each note rings past the next
        // step, since 0.15 s plus a 0.3 s release exceeds the 0.2 s step.
        arpeggio(track, at(mallet, 0, 0.15, 0), b * bar, bar / 8, 8, chords[b], {0, 2, 3, 2, 1, 2, 3, 2});
        // Half the root's frequency is one octave below it. The 0.2 s release bridges the 0.1 s
        // gap before the next bar.
        track.add(at(bass, b * bar, bar - 0.1, chords[b][0] / 2));
    }
    // A clock ticking on every beat: alternating high "tick" and lower "tock".
    const Note tick = voice({{1, 1, 40}}, {.attack = 0.001, .release = 0.05}, 0.15);
    for (int beat = 0; beat < 16; ++beat)
        track.add(at(tick, beat * bar / 4, 0.01, beat % 2 ? 1350 : 1800));
    // The beats add up to 16, so the melody fills the four bars exactly. Its vibrato sways the
    // pitch by 0.4 percent, about 2.6 Hz on E5, five times a second.
    Note lead = voice(timbres::flute(), {.attack = 0.15, .decay = 1, .sustain = 0.8, .release = 0.3}, 0.3);
    lead.vibratoRate = 5;
    lead.vibratoDepth = 0.004;
    melody(track, lead, 0, bar / 4, {{"E5", 4}, {"C5", 4}, {"G5", 2}, {"E5", 2}, {"B4", 4}});
    track.addRoom(0.2);
    track.finish(0.85, 0.15);
}

void composeFlourish(Track& track) {
    Note string = voice(timbres::pluck(), {.attack = 0.003, .release = 0.5}, 0.5);
    const Names glissando = {"C4", "D4", "E4", "G4", "A4", "C5", "D5", "E5", "G5", "A5", "C6"};
    int i = 0;
    for (std::string_view name : glissando) {
        // Spreads the eleven notes from left to right: -0.8 for the first, 0 for the sixth, 0.8
        // for the last. The index is advanced in the add() call below, after the pan has used it.
        string.pan = -0.8 + 1.6 * i / (glissando.size() - 1);
        track.add(at(string, 0.05 * i++, 0.05, hz(name)));
    }
    // Falls at 0.55 s, one step after the last glissando note at 0.5 s, so the chord sounds like
    // the end of the run.
    chord(track, at(voice(timbres::bell(), {.attack = 0.005, .release = 0.5}, 0.3), 0.55, 0.05, 0),
          {"C5", "E5", "G5"});
    track.addRoom(0.2);
    track.finish(0.9, 0.05);
}

// The chime, a soft pad and a low plucked fifth all start at 0, so the clip answers at once while
// the bells climb on top.
void composeCorrect(Track& track) {
    Note bell = voice(timbres::bell(), {.attack = 0.002, .release = 0.6}, 0.5);
    const std::pair<std::string_view, double> chime[] = {
        {"C6", -0.6}, {"E6", -0.2}, {"G6", 0.2}, {"C7", 0.6}};
    double start = 0;
    for (const auto& [name, pan] : chime) {
        bell.pan = pan;
        track.add(at(bell, start, 0.05, hz(name)));
        start += 0.06;
    }
    // The same bell is reused, so the pan left at 0.6 by the loop has to be reset. E7 then follows
    // at 0.24 s, in step with the chime but quieter and centred.
    bell.gain = 0.2;
    bell.pan = 0;
    track.add(at(bell, 0.24, 0.05, hz("E7")));
    padChord(track,
             at(voice(timbres::pad(), {.attack = 0.02, .decay = 0.2, .sustain = 0.5, .release = 0.35}, 0.25),
                0, 0.3, 0),
             {"C5", "E5", "G5"});
    chord(track, at(voice(timbres::pluck(), {.attack = 0.003, .release = 0.5}, 0.35), 0, 0.1, 0),
          {"C4", "G4"});
    track.addRoom(0.15);
    track.finish(0.9, 0.06);
}

// Written on an absolute timeline in seconds: pick-up from 0, first hit at 0.5, rising call at
// 1.5, answer at 3.0 and 4.0, final chord at 5.0. Moving one section means moving every layer that
// starts with it.
void composeOpening(Track& track) {
    const Note lead =
        voice(timbres::brass(), {.attack = 0.04, .decay = 0.4, .sustain = 0.75, .release = 0.12}, 1.0);
    const Note section =
        voice(timbres::brass(), {.attack = 0.06, .decay = 0.6, .sustain = 0.7, .release = 0.3}, 0.45);
    const Note bass =
        voice(timbres::brass(), {.attack = 0.05, .decay = 0.5, .sustain = 0.8, .release = 0.3}, 0.6);

    // Pick-up triplet, then the first C major hit.
    for (double start : {0.0, 1.0 / 6, 1.0 / 3})
        track.add(at(lead, start, 0.11, hz("G4")));
    track.add(at(lead, 0.5, 0.9, hz("C5")));
    chord(track, at(section, 0.5, 0.9, 0), {"G3", "C4", "E4"});
    track.add(at(bass, 0.5, 0.9, hz("C3")));
    drum(track, 0.5, "C2", 1.2);

    // Rising call over C, then F and G7 answering it.
    melody(track, lead, 1.5, 0.25, {{"G4", 1}, {"C5", 1}, {"E5", 1}, {"G5", 3}});
    // Held for 1.4 s under the whole call, whose six beats of 0.25 s run from 1.5 to 3.0 s.
    chord(track, at(section, 1.5, 1.4, 0), {"C4", "E4", "G4"});
    track.add(at(bass, 1.5, 1.4, hz("C3")));
    // Four notes of half a second each: the first two lie over the F chord at 3.0 s, the last two
    // over the G7 chord at 4.0 s.
    melody(track, lead, 3.0, 0.5, {{"A5", 1}, {"G5", 1}, {"F5", 1}, {"D5", 1}});
    chord(track, at(section, 3.0, 0.9, 0), {"F3", "A3", "C4", "F4"});
    track.add(at(bass, 3.0, 0.9, hz("F2")));
    drum(track, 3.0, "F2", 1.0);
    chord(track, at(section, 4.0, 0.9, 0), {"G3", "B3", "D4", "F4"});
    track.add(at(bass, 4.0, 0.9, hz("G2")));
    drum(track, 4.0, "G2", 1.0);
    // Strokes come every 1/16 s from 4.5 to 4.9375 s, with the gain rising from 0.25 to 0.67. The
    // next step is the final chord's own drum at 5.0 s.
    for (int hit = 0; hit < 8; ++hit) // a timpani roll swelling into the last chord
        drum(track, 4.5 + hit / 16.0, "G2", 0.25 + 0.06 * hit);

    // The final chord, held and released before the end, with a bell sparkle on top.
    const Note hold =
        voice(timbres::brass(), {.attack = 0.08, .decay = 1.5, .sustain = 0.85, .release = 0.5}, 0.45);
    chord(track, at(hold, 5.0, 1.9, 0), {"C4", "E4", "G4", "C5", "E5"});
    track.add(at(hold, 5.0, 1.9, hz("G5")));
    track.add(at(bass, 5.0, 1.9, hz("C3")));
    track.add(at(bass, 5.0, 1.9, hz("C2")));
    drum(track, 5.0, "C2", 1.4);
    const Note sparkle = voice(timbres::bell(), {.attack = 0.002, .release = 1.2}, 0.35);
    double start = 5.0;
    for (std::string_view name : {"C6", "E6", "G6", "C7"}) {
        track.add(at(sparkle, start, 0.05, hz(name)));
        start += 0.08;
    }
    track.addRoom(0.25);
    track.finish(0.9, 0.08);
}

// Pad, bass and keys all read the same chord table bar by bar, while the melody runs over the top.
// Its beats must add up to 16 to match the 13 s of the four bars.
void composeTuneOne(Track& track) {
    // Four bars of 3.25 s: the tune loops cleanly when restarted every 13 s,
    // and the last chord's release fills the remaining time.
    constexpr double beat = 0.8125, bar = 4 * beat;
    const std::vector<std::vector<double>> chords = {
        {hz("C4"), hz("E4"), hz("G4"), hz("B4")},
        {hz("A3"), hz("C4"), hz("E4"), hz("G4")},
        {hz("F3"), hz("A3"), hz("C4"), hz("E4")},
        {hz("G3"), hz("B3"), hz("D4"), hz("F4")},
    };
    // Root first, then the fifth, each for half a bar of the chord in the same row above.
    const double basses[][2] = {
        {hz("C3"), hz("G2")}, {hz("A2"), hz("E2")}, {hz("F2"), hz("C3")}, {hz("G2"), hz("D3")}};
    const Note pad = voice(timbres::pad(), {.attack = 0.6, .decay = 2, .sustain = 0.8, .release = 0.6}, 0.22);
    const Note bass =
        voice(timbres::electricPiano(), {.attack = 0.01, .decay = 0.8, .sustain = 0.6, .release = 0.3}, 0.5);
    const Note keys =
        voice(timbres::electricPiano(), {.attack = 0.01, .decay = 0.5, .sustain = 0.6, .release = 0.5}, 0.25);
    for (int b = 0; b < 4; ++b) {
        // The pad's release runs from 3.15 to 3.75 s into the bar cycle while the next chord's
        // attack begins at 3.25 s, so the chords cross-fade instead of leaving a hole.
        for (double tone : chords[b])
            track.addChorused(at(pad, b * bar, bar - 0.1, tone));
        track.add(at(bass, b * bar, 2 * beat - 0.1, basses[b][0]));
        track.add(at(bass, b * bar + 2 * beat, 2 * beat - 0.1, basses[b][1]));
        arpeggio(track, at(keys, 0, 0.3, 0), b * bar, beat / 2, 8, chords[b], {0, 1, 2, 3, 2, 1, 2, 1});
    }
    Note lead = voice(timbres::flute(), {.attack = 0.08, .decay = 1, .sustain = 0.85, .release = 0.3}, 0.45);
    lead.vibratoRate = 5;
    lead.vibratoDepth = 0.004;
    melody(track, lead, 0, beat,
           {{"E5", 2},
            {"D5", 1},
            {"C5", 1},
            {"C5", 2},
            {"B4", 1},
            {"A4", 1},
            {"A4", 1},
            {"C5", 1},
            {"F5", 2},
            {"D5", 1.5},
            {"B4", 0.5},
            {"D5", 2}});
    track.addRoom(0.3);
    // The fade brings the last frame to zero, and the notes at the start rise from zero, so the
    // restart joins without a click.
    track.finish(0.8, 0.3);
}

// The same layering as the first tune, but faster and with plucked strings. The melody again has
// 16 beats, here 10 s.
void composeTuneTwo(Track& track) {
    // Four bars of 2.5 s for a restart every 10 s, as in the first tune.
    constexpr double beat = 0.625, bar = 4 * beat;
    const std::vector<std::vector<double>> chords = {
        {hz("D4"), hz("F4"), hz("A4"), hz("D5")},
        {hz("Bb3"), hz("D4"), hz("F4"), hz("Bb4")},
        {hz("F4"), hz("A4"), hz("C5"), hz("F5")},
        {hz("C4"), hz("E4"), hz("G4"), hz("C5")},
    };
    const double roots[] = {hz("D2"), hz("Bb1"), hz("F2"), hz("C2")};
    const Note pluck = voice(timbres::pluck(), {.attack = 0.003, .release = 0.25}, 0.3);
    const Note bass =
        voice(timbres::pluck(), {.attack = 0.005, .decay = 0.3, .sustain = 0.6, .release = 0.1}, 0.55);
    const Note pad = voice(timbres::pad(), {.attack = 0.3, .decay = 2, .sustain = 0.8, .release = 0.5}, 0.15);
    for (int b = 0; b < 4; ++b) {
        // Sixteen steps of 0.15625 s fill a bar, so the order of eight is played twice.
        arpeggio(track, at(pluck, 0, 0.1, 0), b * bar, beat / 4, 16, chords[b], {0, 1, 2, 3, 1, 2, 3, 2});
        // Alternates the root with its octave. A note and its release take 0.3 s, just under the
        // 0.3125 s step, so the low notes stay separate and the pulse is clear.
        arpeggio(track, at(bass, 0, 0.2, 0), b * bar, beat / 2, 8, {roots[b], 2 * roots[b]}, {0, 1});
        for (double tone : chords[b])
            track.addChorused(at(pad, b * bar, bar - 0.1, tone));
    }
    const Note lead =
        voice(timbres::flute(), {.attack = 0.03, .decay = 0.3, .sustain = 0.6, .release = 0.15}, 0.35);
    melody(track, lead, 0, beat,
           {{"A4", 1},
            {"D5", 1},
            {"F5", 1},
            {"E5", 1},
            {"D5", 2},
            {"F5", 1},
            {"D5", 1},
            {"C5", 1},
            {"A4", 1},
            {"C5", 1},
            {"F5", 1},
            {"E5", 2},
            {"D5", 1},
            {"C5", 1}});
    track.addRoom(0.25);
    track.finish(0.8, 0.25);
}

// The opening hit leads through four plucked notes, 0.1 s apart, to a second hit at 0.55 s. The
// shimmering chord and the first bell start on that same instant.
void composeNextQuestion(Track& track) {
    drum(track, 0, "A1", 1.2);
    chord(track,
          at(voice(timbres::brass(), {.attack = 0.01, .decay = 0.1, .sustain = 0.3, .release = 0.25}, 0.5), 0,
             0.15, 0),
          {"A2", "E3", "A3"});
    const Note pluck = voice(timbres::pluck(), {.attack = 0.003, .release = 0.5}, 0.6);
    double start = 0.1;
    for (std::string_view name : {"A3", "C4", "E4", "A4"}) {
        track.add(at(pluck, start, 0.1, hz(name)));
        start += 0.1;
    }
    drum(track, 0.55, "A1", 1.0);
    Note shimmer =
        voice(timbres::pad(), {.attack = 0.15, .decay = 1.0, .sustain = 0.6, .release = 0.5}, 0.35);
    // The level dips to three quarters and back six times a second.
    shimmer.tremoloRate = 6;
    shimmer.tremoloDepth = 0.25;
    padChord(track, at(shimmer, 0.55, 2.6, 0), {"A3", "E4", "B4", "C5", "E5"});
    const Note bell = voice(timbres::bell(), {.attack = 0.002, .release = 2.5}, 0.4);
    track.add(at(bell, 0.55, 0.1, hz("E6")));
    track.add(at(bell, 0.7, 0.1, hz("B5")));
    track.addRoom(0.3);
    track.finish(0.9, 0.05);
}

void composeTelephone(Track& track) {
    // A hammer striking two bells in turn, about 22 times a second, in two bursts.
    const Timbre ringer = {{1, 1, 8}, {2.76, 0.4, 14}, {5.4, 0.2, 20}};
    const Note strike = voice(ringer, {.attack = 0.001, .release = 0.4}, 0.5);
    for (double burst : {0.0, 0.62}) {
        // Gives ten strikes per burst, the last at 0.405 s. Their 0.4 s release still rings when
        // the second burst starts at 0.62 s, as a real bell would.
        for (int i = 0; i * 0.045 < 0.42; ++i)
            track.add(at(strike, burst + i * 0.045, 0.005, hz(i % 2 ? "G#6" : "E6")));
    }
    track.addRoom(0.1);
    track.finish(0.85, 0.05);
}

// Three pairs of notes start 0.26 s apart, each a semitone below the last. The two notes of every
// pair are six semitones apart, which makes the harsh sound.
void composeWrong(Track& track) {
    Note horn = voice(timbres::brass(), {.attack = 0.03, .decay = 0.3, .sustain = 0.8, .release = 0.06}, 0.8);
    horn.pan = -0.2;
    track.add(at(horn, 0, 0.2, hz("Bb3")));
    track.add(at(horn, 0, 0.2, hz("E3")));
    horn.pan = 0.2;
    track.add(at(horn, 0.26, 0.2, hz("A3")));
    track.add(at(horn, 0.26, 0.2, hz("Eb3")));
    // The last note sags and wobbles over a low tritone.
    Note sag = horn;
    // The copy was taken after the horn moved to the right, so the pan has to be set back to the
    // centre.
    sag.pan = 0;
    sag.env.release = 0.2;
    sag.vibratoRate = 6;
    sag.vibratoDepth = 0.012;
    // Both upper notes slide down a semitone over their 0.45 s, so the tritone between them is
    // kept while it sags.
    Note top = at(sag, 0.52, 0.45, hz("Ab3"));
    top.glideTo = hz("G3");
    track.add(top);
    Note under = at(sag, 0.52, 0.45, hz("D3"));
    under.glideTo = hz("Db3");
    track.add(under);
    // Set after top and under were copied, so it softens just the low Ab2, which also holds its
    // pitch while the others fall.
    sag.gain = 0.6;
    track.add(at(sag, 0.52, 0.45, hz("Ab2")));
    track.addRoom(0.15);
    track.finish(0.9, 0.04);
}

} // namespace zenvara::soundgen
