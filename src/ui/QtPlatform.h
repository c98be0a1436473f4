#pragma once

#include "game/Platform.h"

#include <QMap>
#include <QObject>
#include <memory>

class QTimer;

namespace zenvara {

class SoundPlayer;

// The platform of the real program: Qt's event loop, precise timers, the
// sound player, the standard message box and the end of the process.
class QtPlatform : public QObject, public Platform {
    Q_OBJECT
public:
    explicit QtPlatform(SoundPlayer& sound);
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

    // For end-to-end tests only: run every timer `factor` times as fast, and
    // let the end of the program return to the test instead of ending the
    // process.
    void setTimeScaleForTests(double factor) { timeScale_ = factor; }
    void keepProcessOnEndForTests() { endsProcess_ = false; }
    void setProgramFolderForTests(const QString& folder) { programFolder_ = folder; }
    bool ended() const { return ended_; }

    // What starts the reflection; the windows provide it once they exist.
    using ReflectionStarter = std::function<std::optional<ReflectionError>()>;
    void setReflectionStarter(ReflectionStarter start) { reflectionStarter_ = std::move(start); }

private:
    QTimer* timer(Timer name);

    SoundPlayer& sound_;
    TimerHandler timerHandler_;
    ReflectionStarter reflectionStarter_;
    QMap<Timer, QTimer*> timers_;
    double timeScale_ = 1.0;
    bool endsProcess_ = true;
    bool ended_ = false;
    QString programFolder_;
};

} // namespace zenvara
