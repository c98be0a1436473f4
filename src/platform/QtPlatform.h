// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Platform.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QTimer;

namespace zenvara {

class SoundPlayer;

// How the platform runs; the defaults are the real program's. Tests, benchmarks
// and tools run the game faster, in a folder of their own, and go on after it ends.
struct QtPlatformOptions {
    // Every timer's interval is multiplied by it: 0.1 runs the game ten times as fast.
    double timeScale = 1.0;
    // The folder the game takes for the program's own; empty: the executable's folder.
    QString programFolder;
    // Run once the game has ended the program, instead of ending the process at once.
    std::function<void()> endProcess = {};
};

// The platform of the real program: Qt's event loop, precise timers, the
// sound player, the standard message box and the end of the process.
class QtPlatform : public QObject, public Platform {
    Q_OBJECT
public:
    explicit QtPlatform(SoundPlayer& sound, QtPlatformOptions options = {});
    ~QtPlatform() override;

    void waitUntil(const std::function<bool()>& done) override;
    void setTimerHandler(TimerHandler handler) override { timerHandler_ = std::move(handler); }
    void startTimer(Timer name, int intervalMs) override;
    void stopTimer(Timer name) override;
    void playSound(int number) override;
    void playSoundPath(const QString& name) override;
    int standardMessageBox(const QString& text, const QString& caption, int style) override;
    std::optional<ReflectionError> attachReflection() override;
    quint32 randomSeed() override;
    qint64 clockMs() override;
    QString programFolder() override;
    void endProgram() override;

    // What starts the reflection; the windows provide it once they exist.
    using ReflectionStarter = std::function<std::optional<ReflectionError>()>;
    void setReflectionStarter(ReflectionStarter start) { reflectionStarter_ = std::move(start); }

private:
    QTimer* timer(Timer name);

    SoundPlayer& sound_;
    TimerHandler timerHandler_;
    ReflectionStarter reflectionStarter_;
    QMap<Timer, QTimer*> timers_;
    const QtPlatformOptions options_;
    bool ended_ = false;
};

} // namespace zenvara
