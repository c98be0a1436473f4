// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/ResultsSchema.h"

#include "game/records/GameRecorder.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace zenvara::ResultsSchema {

namespace {

// Defines the tables of a results file and the words it uses for how a game ended. endName() and
// endFromName() share one list, where a word's place is the number of the ending, so each undoes
// the other. The words are stored in files: changing one would make its older games read as cut
// off.
const char* const EndNames[] = {"wrong-answer", "walked-away", "won", "program-closed"};

// The columns about the end may be null, as a game's row is inserted at its start and completed
// later.
const char* const CreateStatements[] = {
    // The id is not the row id, so the row id keeps the order of play.
    "CREATE TABLE games ("
    " id INTEGER NOT NULL UNIQUE,"
    " account TEXT NOT NULL, machine TEXT NOT NULL,"
    " bank_name TEXT NOT NULL, bank_fingerprint TEXT NOT NULL,"
    " started TEXT NOT NULL, ended TEXT, end_kind TEXT, end_level INTEGER, amount TEXT)",
    "CREATE TABLE questions ("
    " game_id INTEGER NOT NULL REFERENCES games(id), level INTEGER NOT NULL,"
    " question TEXT NOT NULL, answer_a TEXT NOT NULL, answer_b TEXT NOT NULL,"
    " answer_c TEXT NOT NULL, answer_d TEXT NOT NULL,"
    " correct INTEGER NOT NULL, chosen INTEGER NOT NULL, milliseconds INTEGER NOT NULL,"
    " fifty_fifty INTEGER NOT NULL, friend_call INTEGER NOT NULL, audience_poll INTEGER NOT NULL,"
    " PRIMARY KEY (game_id, level))",
};

} // namespace

// A number outside the list gives a null string.
QString endName(int how) {
    return how >= 0 && how < int(std::size(EndNames)) ? QString::fromLatin1(EndNames[how]) : QString();
}

int endFromName(const QString& name) {
    for (int i = 0; i < int(std::size(EndNames)); ++i)
        if (name == QLatin1String(EndNames[i]))
            return i;
    return -1;
}

bool create(QSqlDatabase& db) {
    // Tables and stamps go in together or not at all, so a failed try leaves no half-made file
    // behind.
    if (!db.transaction())
        return false;
    QSqlQuery query(db);
    for (const char* statement : CreateStatements) {
        if (!query.exec(QString::fromLatin1(statement))) {
            db.rollback();
            return false;
        }
    }
    if (!query.exec(QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId)) ||
        !query.exec(QStringLiteral("PRAGMA user_version = %1").arg(Version))) {
        db.rollback();
        return false;
    }
    return db.commit();
}

} // namespace zenvara::ResultsSchema
