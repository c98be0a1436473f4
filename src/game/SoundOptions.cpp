// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/SoundOptions.h"

namespace zenvara {

// Every sound request goes through here. While sound is off each request is
// turned into the silence request, so the board stays silent without a timer
// waking the program to cut what a step started regardless of the option.
void SoundOptions::Play_Sound(int number) {
    platform_.playSound(s_.SoundOn == 1 ? number : 112);
}

void SoundOptions::playTune() {
    if (s_.TuneChoice == 1)
        Play_Sound(107);
    else if (s_.TuneChoice == 2)
        Play_Sound(108);
}

// The tune items are taken out of use around a jingle. Only one of them comes
// back: the later of the two that were in use wins.
int SoundOptions::keepTuneItemsStill() {
    int remembered = 0;
    if (board_[Control::mtr1].enabled)
        remembered = 1;
    if (board_[Control::mtr2].enabled)
        remembered = 2;
    board_.setEnabled(Control::mtr1, false);
    board_.setEnabled(Control::mtr2, false);
    return remembered;
}

void SoundOptions::giveTuneItemsBack(int remembered) {
    if (remembered == 1)
        board_.setEnabled(Control::mtr1, true);
    else if (remembered == 2)
        board_.setEnabled(Control::mtr2, true);
}

// The question's tune is requested again and the request by the (empty)
// sound path cuts it at once, so the board stays quiet until the next
// question or the next tick of a tune repeat timer.
void SoundOptions::tuneCutByPathRequest() {
    playTune();
    platform_.playSoundPath(s_.SoundPath);
}

void SoundOptions::soundOffClick() {
    s_.SoundOn = 0;
    Play_Sound(112);
    platform_.stopTimer(Timer::Timer2);
    platform_.stopTimer(Timer::Timer3);
    board_.setEnabled(Control::mson, true);
    board_.setEnabled(Control::msoff, false);
}

void SoundOptions::soundOnClick() {
    const qint16 tune = s_.TuneChoice;
    s_.SoundOn = 1;
    if (tune == 1) {
        Play_Sound(107);
        platform_.stopTimer(Timer::Timer3);
        platform_.startTimer(Timer::Timer2, 13000);
    } else if (tune == 2) {
        Play_Sound(108);
        platform_.stopTimer(Timer::Timer2);
        platform_.startTimer(Timer::Timer3, 10000);
    }
    board_.setEnabled(Control::mson, false);
    board_.setEnabled(Control::msoff, true);
}

void SoundOptions::tuneClick(int tune) {
    s_.TuneChoice = static_cast<qint16>(tune);
    board_.setEnabled(Control::mtr1, tune != 1);
    board_.setEnabled(Control::mtr2, tune != 2);
    if (s_.SoundOn != 1)
        return;
    Play_Sound(tune == 1 ? 107 : 108);
    platform_.stopTimer(tune == 1 ? Timer::Timer3 : Timer::Timer2);
    platform_.startTimer(tune == 1 ? Timer::Timer2 : Timer::Timer3, tune == 1 ? 13000 : 10000);
}

} // namespace zenvara
