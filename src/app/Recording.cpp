// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Recording.h"

#include "game/questions/AccountName.h"
#include "records/ResultsPlace.h"
#include "records/ResultsStore.h"

#include <cstdio>

namespace zenvara {

namespace {

ResultsPlace ownPlace(QString* account = nullptr, QString* machine = nullptr) {
    const AccountSources sources = systemAccountSources();
    const QString host = sources.hostName().name;
    QString user = sources.userName();
    // An empty or blank user name is replaced by the host's before it is handed out, so the
    // account reported to the caller is the one that chose the place.
    if (user.trimmed().isEmpty())
        user = host;
    if (account)
        *account = user;
    if (machine)
        *machine = host;
    return resultsPlace(user, host);
}

} // namespace

std::unique_ptr<GameRecorder> openRecorder(bool off) {
    QString account, machine;
    const ResultsPlace place = ownPlace(&account, &machine);
    // Either the command line or the place itself can turn recording off.
    if (off || !place.record)
        return std::make_unique<NoRecorder>();
    return std::make_unique<ResultsStore>(place.file, account, machine, [](const QString& message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}

QString ownResultsFile() {
    // `record` is not consulted, so the path is given even while recording is off.
    return ownPlace().file;
}

} // namespace zenvara
