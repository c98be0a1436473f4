// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Synth.h"

// The compositions of the game's sound clips. Each fills a track whose length
// and format are already fixed by the entry it becomes.
namespace zenvara::soundgen {

void composeFiftyFifty(Track& track);   // 101: two falling sweeps and a landing chord
void composeSuspense(Track& track);     // 102: a swelling low drone over a heartbeat
void composePollTheme(Track& track);    // 103: a ticking marimba ostinato while the audience votes
void composeFlourish(Track& track);     // 104: a rising harp glissando (stored, never requested)
void composeCorrect(Track& track);      // 105: a bright rising bell chime
void composeOpening(Track& track);      // 106: the brass fanfare that opens a game
void composeTuneOne(Track& track);      // 107: a calm background tune in C major
void composeTuneTwo(Track& track);      // 108: a pulsing background tune in D minor
void composeNextQuestion(Track& track); // 109: a drum hit and a shimmering A minor chord
void composeTelephone(Track& track);    // 110: the double ring of a bell telephone
void composeWrong(Track& track);        // 111: a falling, out-of-tune brass sting

} // namespace zenvara::soundgen
