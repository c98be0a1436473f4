// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/TestAccess.h"
#include "game/records/GameRecorder.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace zenvara {

// The teacher's results of one account on one machine, kept in an SQLite file.
// The game hands each record over and goes on at once; a thread of the
// store's own writes it, each batch in one transaction, so the game's timing
// never depends on the disk and a kill loses at most what was not yet
// handed over. The store never stands in the way of the game: a write that
// fails (locked, read-only, full) is kept in memory and tried again with the
// next one; a damaged file is renamed aside, never deleted, and a new one
// started; a name that is not a regular file (a link, a folder, a FIFO) is
// never opened. Each kind of trouble is told once through `tell`.
class ResultsStore final : public GameRecorder {
public:
    using Tell = std::function<void(const QString& message)>;
    using Clock = std::function<QDateTime()>;

    ResultsStore(QString path, QString account, QString machine, Tell tell, Clock clock = {});
    // Writes what is still to be written first.
    ~ResultsStore() override;
    ResultsStore(const ResultsStore&) = delete;
    ResultsStore& operator=(const ResultsStore&) = delete;

    void gameStarted(const GameStart& start) override;
    void questionAnswered(const AskedQuestion& question) override;
    void gameEnded(GameEnd how, int level, const QString& amount) override;
    void programEnding() override { waitUntilWritten(); }

    // Returns once everything handed over so far has been tried.
    void waitUntilWritten();

private:
    friend struct TestAccess<ResultsStore>;

    struct Write {
        QString sql;
        QVariantList values;
    };

    void add(Write write);
    void run();

    // The writing thread's own.
    void flush();
    bool namesArePlain() const;
    bool open();
    void close();
    bool setDamagedFileAside();
    void tellOnce(const QString& reason, const QString& details = {});

    const QString path_;
    const QString account_, machine_;
    const Tell tell_;
    const Clock clock_;
    qint64 gameId_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    QList<Write> handedOver_;
    bool writing_ = false;
    bool stopping_ = false;
    std::atomic<int> refused_ = 0;

    QString connection_;
    bool opened_ = false;
    bool givenUp_ = false;
    QList<Write> pending_;
    QSet<QString> told_;

    std::thread writer_;
};

} // namespace zenvara
