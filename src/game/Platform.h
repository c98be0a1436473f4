// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/effects/ReflectionError.h"

#include <QString>
#include <functional>
#include <optional>

namespace zenvara {

// The game's timers, by their designed names. Declared in the order of those
// names, so that timers due at the same moment tick in the same order
// wherever they are kept sorted.
enum class Timer {
    Timer1, // the friend call's second ring
    Timer2, // background tune 1
    Timer3, // background tune 2
    Timer5, // credit colours
    Timer6, // credit colours
    Timer7, // credit colours
    Tmr001, // the game loop's long pauses
    Tmr002, // the game loop's short pauses
    Tmr003, // the correct answer's flash
};

// Everything the game needs from outside itself: waiting, timers, sound, the
// standard message box, the reflection effect, the program's folder and the
// end of the program. The
// real program provides it with Qt; tests provide a virtual clock.
class Platform {
public:
    using TimerHandler = std::function<void(Timer timer)>;

    virtual ~Platform() = default;

    // Handles every pending event at least once, then sleeps until the next
    // event and tests again, until `done` holds.
    virtual void waitUntil(const std::function<bool()>& done) = 0;

    // Repeating timers; each tick calls the timer handler with its timer.
    virtual void setTimerHandler(TimerHandler handler) = 0;
    virtual void startTimer(Timer timer, int intervalMs) = 0;
    virtual void stopTimer(Timer timer) = 0;

    // Starts sound resource `number` and returns at once; the newest request
    // cuts the sound in progress. An entry that is not playable audio (112)
    // stops the sound in progress and plays nothing.
    virtual void playSound(int number) = 0;
    // The request by name: an empty name or a folder name stops the sound.
    virtual void playSoundPath(const QString& name) = 0;

    // The system's standard message box with one OK button; returns its result.
    virtual int standardMessageBox(const QString& text, const QString& caption, int style) = 0;

    // The seed of the game's random generator, taken from the time of day.
    virtual quint32 randomSeed() = 0;

    // Milliseconds on a steady clock, to measure how long the player took.
    virtual qint64 clockMs() = 0;

    // Starts the rippling reflection of the board below its window; says why
    // when it cannot.
    virtual std::optional<ReflectionError> attachReflection() = 0;

    // The folder that holds the program, without a trailing separator.
    virtual QString programFolder() = 0;

    // Ends the program at once: no further event is handled. Where the
    // process must live on (tests), it returns and the game unwinds to its
    // caller without running another step.
    virtual void endProgram() = 0;
};

} // namespace zenvara
