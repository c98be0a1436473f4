// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/ResultsReader.h"

#include "records/ResultsSchema.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <sys/stat.h>

namespace zenvara {

// Reads games back from results files and merges them into one list. readResults() expands folders
// into files, has each opened and checked by readPath(), readDatabase() and readFile(), and then
// drops repeated games and sorts the rest by start. A file yields all its games or none: a failure
// on the way travels up as an empty optional with a reason. The two counting methods work on the
// questions of a game already read.
int PlayedGame::levelReached() const {
    return int(std::count_if(questions.begin(), questions.end(),
                             [](const AskedQuestion& q) { return q.chosen != 0 && q.chosen == q.correct; }));
}

int PlayedGame::lifelinesUsed() const {
    int used = 0;
    for (const AskedQuestion& q : questions)
        used += int(q.fiftyFifty) + int(q.friendCall) + int(q.audiencePoll);
    return used;
}

namespace {

// Uses lstat, which looks at a link itself, so a link to a regular file is refused too.
bool isRegularFile(const QString& path) {
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// Reads the games of one file; an empty optional with `why` set when it
// cannot be read.
std::optional<QList<PlayedGame>> readFile(QSqlDatabase& db, QString& why) {
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA application_id")) || !query.next()) {
        why = query.lastError().databaseText();
        return std::nullopt;
    }
    const int id = query.value(0).toInt();
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        why = query.lastError().databaseText();
        return std::nullopt;
    }
    const int version = query.value(0).toInt();
    // SQLite gives a new database 0 for both numbers, so a version below 1 means that no schema
    // was ever stamped.
    if (id != ResultsSchema::ApplicationId || version < 1) {
        why = QStringLiteral("not a results file");
        return std::nullopt;
    }
    if (version > ResultsSchema::Version) {
        why = QStringLiteral("written by a newer version of the game");
        return std::nullopt;
    }
    QList<PlayedGame> games;
    // Maps a game's id to its place in the list, so that the question rows read later find their
    // game without a search.
    QHash<qint64, int> index;
    // The times are ISO text, which sorts by time when all are written in one format and zone; the
    // row id settles equal times by order of insertion.
    if (!query.exec(
            QStringLiteral("SELECT id, account, machine, bank_name, bank_fingerprint, started, ended, "
                           "end_kind, end_level, amount FROM games ORDER BY started, rowid"))) {
        why = query.lastError().databaseText();
        return std::nullopt;
    }
    while (query.next()) {
        PlayedGame game;
        game.id = query.value(0).toLongLong();
        game.account = query.value(1).toString();
        game.machine = query.value(2).toString();
        game.bankName = query.value(3).toString();
        game.bankFingerprint = query.value(4).toString();
        game.started = QDateTime::fromString(query.value(5).toString(), Qt::ISODateWithMs);
        game.ended = QDateTime::fromString(query.value(6).toString(), Qt::ISODateWithMs);
        // A missing or unknown name gives -1 and leaves the end empty, which marks the game as cut
        // off.
        if (const int end = ResultsSchema::endFromName(query.value(7).toString()); end >= 0)
            game.end = GameEnd(end);
        game.endLevel = query.value(8).toInt();
        game.amount = query.value(9).toString();
        index.insert(game.id, int(games.size()));
        games.append(game);
    }
    // next() returns false both after the last row and on an error. Without this check, a file
    // damaged halfway would pass as a shorter one.
    if (query.lastError().isValid()) {
        why = query.lastError().databaseText();
        return std::nullopt;
    }
    if (!query.exec(QStringLiteral("SELECT game_id, level, question, answer_a, answer_b, answer_c, answer_d, "
                                   "correct, chosen, milliseconds, fifty_fifty, friend_call, audience_poll "
                                   "FROM questions ORDER BY game_id, level"))) {
        why = query.lastError().databaseText();
        return std::nullopt;
    }
    while (query.next()) {
        // A question whose game is not in the file is dropped.
        const auto game = index.constFind(query.value(0).toLongLong());
        if (game == index.constEnd())
            continue;
        AskedQuestion q;
        q.level = query.value(1).toInt();
        q.question = query.value(2).toString();
        // The four answers are columns 3 to 6 of the query, so this loop depends on the order of
        // its column list.
        for (int i = 0; i < 4; ++i)
            q.answers[size_t(i)] = query.value(3 + i).toString();
        q.correct = query.value(7).toInt();
        q.chosen = query.value(8).toInt();
        q.milliseconds = query.value(9).toLongLong();
        q.fiftyFifty = query.value(10).toBool();
        q.friendCall = query.value(11).toBool();
        q.audiencePoll = query.value(12).toBool();
        games[*game].questions.append(q);
    }
    if (query.lastError().isValid()) {
        why = query.lastError().databaseText();
        return std::nullopt;
    }
    return games;
}

std::optional<QList<PlayedGame>> readDatabase(const QString& path, bool readOnly, QString& why) {
    // The name is fixed, so only one database may be open here at a time; it is removed again
    // before returning.
    const QString connection = QStringLiteral("zenvara-report-reader");
    std::optional<QList<PlayedGame>> games;
    {
        // The handle lives in a block of its own because Qt wants no QSqlDatabase or query left on
        // a connection when it is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        // Waits up to two seconds for a lock, as a game may be writing to the file just now.
        db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000")
                                      : QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (db.open())
            games = readFile(db, why);
        else
            why = db.lastError().databaseText();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return games;
}

// A file whose writer was killed mid-write has a journal beside it that must
// be rolled back before it can be read; that happens on a copy of both, so
// the pupil's file stays as it is.
std::optional<QList<PlayedGame>> readPath(const QString& path, QString& why) {
    if (!isRegularFile(path)) {
        why = QStringLiteral("not a regular file");
        return std::nullopt;
    }
    // The first try is read-only. Only if it fails and a journal lies beside the file is the copy
    // worth making.
    std::optional<QList<PlayedGame>> games = readDatabase(path, true, why);
    const QString journal = path + QStringLiteral("-journal");
    if (games || !isRegularFile(journal))
        return games;
    const QTemporaryDir copy;
    const QString file = copy.filePath(QStringLiteral("results.sqlite"));
    // SQLite finds a journal by its name, so the copy's journal must be named after the copy. If
    // copying fails, the reason from the first try stands.
    if (!QFile::copy(path, file) || !QFile::copy(journal, file + QStringLiteral("-journal")))
        return std::nullopt;
    // Opened for writing, since rolling the journal back changes the database.
    return readDatabase(file, false, why);
}

// The files named, with every *.sqlite file under the folders named; links
// are not followed into other folders.
QStringList filesOf(const QStringList& paths) {
    QStringList files;
    for (const QString& path : paths) {
        // A link to a folder, or a path that does not exist, is passed on as a file, so that
        // readPath() refuses it and it shows up among the skipped.
        if (!QFileInfo(path).isDir() || QFileInfo(path).isSymLink()) {
            files.append(path);
            continue;
        }
        QStringList found;
        QDirIterator it(path, {QStringLiteral("*.sqlite")}, QDir::Files | QDir::System | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found.append(it.next());
        // The iterator promises no order. Sorting makes the result repeatable, which matters
        // because the first copy of a game wins.
        found.sort();
        files.append(found);
    }
    return files;
}

} // namespace

ReadResults readResults(const QStringList& paths) {
    ReadResults results;
    // Games are matched by id across all files, and the copy met first is kept even if a later one
    // differs.
    QSet<qint64> seen;
    for (const QString& file : filesOf(paths)) {
        QString why;
        const std::optional<QList<PlayedGame>> games = readPath(file, why);
        if (!games) {
            results.skipped.append(file + QStringLiteral(": ") + why);
            continue;
        }
        for (const PlayedGame& game : *games)
            if (!seen.contains(game.id)) {
                seen.insert(game.id);
                results.games.append(game);
            }
    }
    // Each file is in order by itself, but the files were appended one after another. The stable
    // sort keeps games with equal start times in the order they were read.
    std::stable_sort(results.games.begin(), results.games.end(),
                     [](const PlayedGame& a, const PlayedGame& b) { return a.started < b.started; });
    return results;
}

} // namespace zenvara
