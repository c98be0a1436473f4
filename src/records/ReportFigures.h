// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/ResultsReader.h"

#include <QList>
#include <QString>
#include <array>

namespace zenvara {

struct PupilFigures {
    QString account;
    int games = 0;
    int bestLevel = 0;    // most questions answered right in one game
    double meanLevel = 0; // questions answered right, on average
    int lifelinesUsed = 0;
    QList<int> progress; // level reached in each game, oldest first
};

struct QuestionFigures {
    QString question;
    int level = 0; // the level it was asked at most recently
    int asked = 0;
    int answered = 0; // asked less those walked away from
    int right = 0;
    QString mostChosenWrong; // empty when nobody answered it wrongly
    int mostChosenWrongCount = 0;
    double meanSeconds = 0; // over the answered ones

    double shareRight() const { return answered == 0 ? 0.0 : double(right) / answered; }
};

// What the teacher's report shows, worked out from the games.
struct ReportFigures {
    QList<PupilFigures> pupils;       // by account name
    QList<QuestionFigures> questions; // the hardest first: lowest share right, then most asked
    // Games that ended at each level (index 1 to 15), by how they ended
    // (GameEnd's order, then games cut off without an end).
    std::array<std::array<int, 5>, 16> endLevels{};
    int games = 0;
};

ReportFigures reportFigures(const QList<PlayedGame>& games);

} // namespace zenvara
