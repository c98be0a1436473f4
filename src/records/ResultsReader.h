// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/records/GameRecorder.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zenvara {

// One game as a results file keeps it.
struct PlayedGame {
    qint64 id = 0;
    QString account, machine;
    QString bankName, bankFingerprint;
    QDateTime started, ended;
    std::optional<GameEnd> end; // none when the game was cut off (the program was killed)
    int endLevel = 0;
    QString amount;
    QList<AskedQuestion> questions; // by level

    // Questions answered right: the level the player reached, 0 to 15.
    int levelReached() const;
    int lifelinesUsed() const;
};

struct ReadResults {
    QList<PlayedGame> games; // oldest first
    // Files that could not be read, each with its reason.
    QStringList skipped;
};

// Reads results files, and every *.sqlite file under folders, without ever
// writing to them. A file read twice (a copy of the same games) counts once;
// a damaged or foreign file is skipped and named in `skipped`.
ReadResults readResults(const QStringList& paths);

} // namespace zenvara
