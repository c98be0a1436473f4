// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/ResultsStore.h"

#include "records/ResultsSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <sys/stat.h>

namespace zenvara {

namespace {

// SQLite's result codes for a file that is not, or no longer, a database.
bool isDamage(const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("11") || code == QLatin1String("26");
}

QString connectionName() {
    static int count = 0;
    return QStringLiteral("zenvara-results-%1").arg(++count);
}

// The files SQLite keeps beside a database while it writes; they belong to
// that database and go wherever it goes.
const char* const CompanionSuffixes[] = {"-journal", "-wal", "-shm"};

} // namespace

ResultsStore::ResultsStore(QString path, QString account, QString machine, Tell tell, Clock clock)
    : path_(std::move(path)), account_(std::move(account)), machine_(std::move(machine)),
      tell_(std::move(tell)),
      clock_(clock ? std::move(clock) : [] { return QDateTime::currentDateTimeUtc(); }),
      connection_(connectionName()), writer_([this] { run(); }) {}

ResultsStore::~ResultsStore() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

void ResultsStore::gameStarted(const GameStart& start) {
    // Random ids keep games apart when files of many machines are merged.
    gameId_ = qint64(QRandomGenerator::system()->generate64() >> 2);
    add({QStringLiteral("INSERT INTO games (id, account, machine, bank_name, bank_fingerprint, started) "
                        "VALUES (?, ?, ?, ?, ?, ?)"),
         {gameId_, account_, machine_, start.bankName, start.bankFingerprint,
          clock_().toUTC().toString(Qt::ISODateWithMs)}});
}

void ResultsStore::questionAnswered(const AskedQuestion& q) {
    add({QStringLiteral("INSERT OR REPLACE INTO questions (game_id, level, question, answer_a, answer_b, "
                        "answer_c, answer_d, correct, chosen, milliseconds, fifty_fifty, friend_call, "
                        "audience_poll) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
         {gameId_, q.level, q.question, q.answers[0], q.answers[1], q.answers[2], q.answers[3], q.correct,
          q.chosen, q.milliseconds, int(q.fiftyFifty), int(q.friendCall), int(q.audiencePoll)}});
}

void ResultsStore::gameEnded(GameEnd how, int level, const QString& amount) {
    add({QStringLiteral("UPDATE games SET ended = ?, end_kind = ?, end_level = ?, amount = ? WHERE id = ?"),
         {clock_().toUTC().toString(Qt::ISODateWithMs), ResultsSchema::endName(int(how)), level, amount,
          gameId_}});
}

void ResultsStore::add(Write write) {
    {
        const std::lock_guard lock(mutex_);
        handedOver_.append(std::move(write));
    }
    wake_.notify_one();
}

void ResultsStore::waitUntilWritten() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return handedOver_.isEmpty() && !writing_; });
}

// The writing thread: takes what the game handed over and writes it, until
// the store is destroyed with nothing left to write.
void ResultsStore::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !handedOver_.isEmpty(); });
        if (handedOver_.isEmpty())
            break;
        if (!givenUp_)
            pending_.append(handedOver_);
        handedOver_.clear();
        writing_ = true;
        lock.unlock();
        flush();
        refused_ = int(pending_.size());
        lock.lock();
        writing_ = false;
        idle_.notify_all();
    }
    lock.unlock();
    close();
}

// Writes everything pending in one transaction; what the file refuses stays
// pending for the next try. A damaged file is set aside once per write.
void ResultsStore::flush() {
    // SQLite opens its file and creates its journal beside it by name, and
    // would write through a link planted at either: checked before each write.
    if (!givenUp_ && !namesArePlain()) {
        tellOnce(QStringLiteral("is not a regular file; it is left alone and nothing is recorded"));
        givenUp_ = true;
        pending_.clear();
        close();
        return;
    }
    for (int attempt = 0; attempt < 2 && !pending_.isEmpty(); ++attempt) {
        if (!open())
            return;
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        QSqlError error;
        if (db.transaction()) {
            QSqlQuery query(db);
            for (const Write& write : std::as_const(pending_)) {
                query.prepare(write.sql);
                for (const QVariant& value : write.values)
                    query.addBindValue(value);
                if (!query.exec()) {
                    error = query.lastError();
                    break;
                }
            }
            query.finish();
            if (!error.isValid() && db.commit()) {
                pending_.clear();
                return;
            }
            if (!error.isValid())
                error = db.lastError();
            db.rollback();
        } else {
            error = db.lastError();
        }
        if (!isDamage(error)) {
            tellOnce(
                QStringLiteral("cannot be written"),
                QStringLiteral(" (%1); the game goes on and tries again later").arg(error.databaseText()));
            return;
        }
        if (!setDamagedFileAside())
            return;
    }
}

// Whether the file and the companions SQLite keeps beside it are each a
// regular file or absent.
bool ResultsStore::namesArePlain() const {
    const auto plainOrAbsent = [](const QString& path) {
        struct stat info;
        return ::lstat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode);
    };
    if (!plainOrAbsent(path_))
        return false;
    for (const char* suffix : CompanionSuffixes)
        if (!plainOrAbsent(path_ + QLatin1String(suffix)))
            return false;
    return true;
}

bool ResultsStore::open() {
    if (opened_)
        return true;
    if (givenUp_)
        return false;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path_);
    // A locked file must fail at once: the game never waits for it.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    if (!db.open()) {
        tellOnce(QStringLiteral("cannot be opened"),
                 QStringLiteral(" (%1)").arg(db.lastError().databaseText()));
        close();
        return false;
    }
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        const QSqlError error = query.lastError();
        query.finish();
        close();
        if (isDamage(error))
            return setDamagedFileAside() && open();
        tellOnce(QStringLiteral("cannot be read"), QStringLiteral(" (%1)").arg(error.databaseText()));
        return false;
    }
    const int version = query.value(0).toInt();
    query.finish();
    if (version > ResultsSchema::Version) {
        tellOnce(QStringLiteral("was written by a newer version of the game; it is left alone"));
        givenUp_ = true;
        pending_.clear();
        close();
        return false;
    }
    if (version == 0 && !ResultsSchema::create(db)) {
        tellOnce(QStringLiteral("cannot be set up"),
                 QStringLiteral(" (%1)").arg(db.lastError().databaseText()));
        close();
        return false;
    }
    opened_ = true;
    return true;
}

void ResultsStore::close() {
    opened_ = false;
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

// Renames the damaged file, with the journal that belongs to it, to a name of
// its own beside it; a new file is started at the old name.
bool ResultsStore::setDamagedFileAside() {
    close();
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path_ + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path_ + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(path_, aside)) {
        tellOnce(QStringLiteral("is damaged and cannot be set aside; nothing is recorded"));
        givenUp_ = true;
        pending_.clear();
        return false;
    }
    for (const char* suffix : CompanionSuffixes)
        if (QFileInfo::exists(path_ + QLatin1String(suffix)))
            QFile::rename(path_ + QLatin1String(suffix), aside + QLatin1String(suffix));
    tellOnce(QStringLiteral("was damaged"),
             QStringLiteral("; it is kept as %1 and a new one is started").arg(aside));
    return true;
}

// Each kind of trouble is told once, whatever the details of its repeats.
void ResultsStore::tellOnce(const QString& reason, const QString& details) {
    if (told_.contains(reason))
        return;
    told_.insert(reason);
    tell_(QStringLiteral("Zenvara: the results file %1 %2%3").arg(path_, reason, details));
}

} // namespace zenvara
