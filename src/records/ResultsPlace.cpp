// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/ResultsPlace.h"

#include "game/questions/AccountName.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace zenvara {

// Works out where one account on one machine keeps its results, and whether it records at all. The
// environment's folder comes first, then the config file's, then the account's own data folder.
// The path is filled in even when recording is off, so callers must look at the record flag
// themselves.
ResultsPlace resultsPlace(const QString& account, const QString& machine) {
    const QSettings config(QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                               .filePath(QStringLiteral("Zenvara/zenvara.ini")),
                           QSettings::IniFormat);
    ResultsPlace place;
    place.record = config.value(QStringLiteral("results/record"), true).toBool();
    // A variable that is set but empty counts as not set.
    QString folder = qEnvironmentVariable("ZENVARA_RESULTS_DIR");
    if (folder.isEmpty())
        folder = config.value(QStringLiteral("results/folder")).toString();
    if (folder.isEmpty()) {
        place.file = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                         .filePath(QStringLiteral("results.sqlite"));
    } else {
        place.file = QDir(folder).filePath(safeFileNamePart(account) + u'@' + safeFileNamePart(machine) +
                                           QStringLiteral(".sqlite"));
    }
    return place;
}

} // namespace zenvara
