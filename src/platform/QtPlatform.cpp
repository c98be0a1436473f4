// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/QtPlatform.h"

#include "game/Random.h"
#include "game/sound/SoundPlayer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QTime>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zenvara {

QtPlatform::QtPlatform(SoundPlayer& sound, QtPlatformOptions options)
    : sound_(sound), options_(std::move(options)) {}

QtPlatform::~QtPlatform() = default;

// Handles what is pending, then sleeps in the event queue until the next
// event arrives: while the player thinks the process uses no CPU.
void QtPlatform::waitUntil(const std::function<bool()>& done) {
    if (ended_)
        return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    while (!ended_ && !done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

QTimer* QtPlatform::timer(Timer name) {
    QTimer*& timer = timers_[name];
    if (!timer) {
        timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, name] {
            if (!ended_ && timerHandler_)
                timerHandler_(name);
        });
    }
    return timer;
}

void QtPlatform::startTimer(Timer name, int intervalMs) {
    timer(name)->start(std::max(1, static_cast<int>(std::lround(intervalMs * options_.timeScale))));
}

void QtPlatform::stopTimer(Timer name) {
    if (QTimer* running = timers_.value(name))
        running->stop();
}

void QtPlatform::playSound(int number) {
    sound_.play(number);
}

// The request by name only ever carries an empty name or the program's
// folder, and both mean: stop the sound in progress.
void QtPlatform::playSoundPath(const QString&) {
    sound_.stop();
}

int QtPlatform::standardMessageBox(const QString& text, const QString& caption, int style) {
    constexpr int StopIcon = 16;
    // A label breaks lines at LF; CR LF is one break.
    QMessageBox box(style == StopIcon ? QMessageBox::Critical : QMessageBox::NoIcon, caption,
                    QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")), QMessageBox::Ok);
    box.setLayoutDirection(Qt::RightToLeft);
    box.exec();
    return 1; // the result of the OK button
}

std::optional<ReflectionError> QtPlatform::attachReflection() {
    return reflectionStarter_ ? reflectionStarter_() : ReflectionError::couldNotCreateWindow();
}

quint32 QtPlatform::randomSeed() {
    return seedFromTimeOfDay(static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay()),
                             static_cast<quint32>(QCoreApplication::applicationPid()));
}

qint64 QtPlatform::clockMs() {
    static const QElapsedTimer since = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return since.elapsed();
}

QString QtPlatform::programFolder() {
    return options_.programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : options_.programFolder;
}

void QtPlatform::endProgram() {
    ended_ = true;
    for (QTimer* timer : std::as_const(timers_))
        timer->stop();
    sound_.stop();
    if (options_.endProcess) {
        options_.endProcess();
        return;
    }
    // At once: no further event, no code of the interrupted game.
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

} // namespace zenvara
