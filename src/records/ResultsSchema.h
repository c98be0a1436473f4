// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QSqlDatabase;

namespace zenvara {

// The results file's layout. `user_version` holds the schema's version and
// `application_id` marks the file as ours; a reader refuses files of a newer
// version than it knows.
namespace ResultsSchema {
constexpr int Version = 1;
constexpr int ApplicationId = 0x5a4e5652; // "ZNVR"

// How a game ended, as the results file spells it.
QString endName(int how);
int endFromName(const QString& name); // -1 when unknown

// Creates the tables of an empty file and stamps it; true when it worked.
bool create(QSqlDatabase& db);
} // namespace ResultsSchema

} // namespace zenvara
