// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Platform.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace zenvara::test {

// A platform on a virtual clock. Waiting fires the timers that are due, lets
// the scripted player act, and when nothing else can happen moves the clock
// to the next timer: a whole game with all its pauses runs in microseconds.
class VirtualPlatform : public Platform {
public:
    struct SoundRequest {
        qint64 at;
        int number; // 0 for the request by name
    };
    struct MessageBox {
        QString text, caption;
        int style;
    };

    // The player is called whenever events are processed; it looks at the
    // board and acts (clicks) when it sees what it waits for, and returns
    // whether it acted.
    using Player = std::function<bool()>;

    void setPlayer(Player player) { player_ = std::move(player); }
    // Called after every event (timer tick or player action).
    void setAfterEvent(std::function<void()> check) { afterEvent_ = std::move(check); }
    // A wait that runs past this virtual time fails the test instead of spinning.
    void setTimeLimit(qint64 ms) { timeLimit_ = ms; }

    qint64 now() const { return now_; }
    bool ended() const { return ended_; }
    bool timerRunning(Timer timer) const { return timers_.contains(timer); }
    int timerInterval(Timer timer) const { return timers_.value(timer).interval; }
    int deepestWait() const { return deepestWait_; }
    void resetDeepestWait() { deepestWait_ = 0; }

    QList<SoundRequest> sounds;
    QList<MessageBox> messageBoxes;
    int messageBoxResult = 1;
    // What starting the reflection gives, and how often it was asked for.
    std::optional<ReflectionError> reflectionError;
    int reflectionAttaches = 0;
    quint32 seed = 4242;
    QString folder;

    void waitUntil(const std::function<bool()>& done) override;
    void setTimerHandler(TimerHandler handler) override { timerHandler_ = std::move(handler); }
    void startTimer(Timer timer, int intervalMs) override;
    void stopTimer(Timer timer) override { timers_.remove(timer); }
    void playSound(int number) override { sounds.append({now_, number}); }
    void playSoundPath(const QString&) override { sounds.append({now_, 0}); }
    int standardMessageBox(const QString& text, const QString& caption, int style) override;
    std::optional<ReflectionError> attachReflection() override {
        ++reflectionAttaches;
        return reflectionError;
    }
    quint32 randomSeed() override { return seed; }
    qint64 clockMs() override { return now_; }
    QString programFolder() override { return folder; }
    void endProgram() override { ended_ = true; }

private:
    struct Running {
        int interval = 0;
        qint64 due = 0;
    };

    bool processEvents();
    void fireDueTimers();

    QMap<Timer, Running> timers_;
    TimerHandler timerHandler_;
    Player player_;
    std::function<void()> afterEvent_;
    qint64 now_ = 0;
    qint64 timeLimit_ = 24LL * 3600 * 1000;
    bool ended_ = false;
    int depth_ = 0;
    int deepestWait_ = 0;
};

} // namespace zenvara::test
