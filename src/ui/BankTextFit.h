// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/questions/BankFile.h"

#include <QList>

namespace zenvara {

// The texts of a bank's questions that the board would cut off, as warnings
// with their line and column: a question that does not fit the question label
// at 10 pt (its size from the first prize announcement of a run on), an answer
// that does not fit an answer label at the board's 8.25 pt.
QList<BankProblem> textsThatDoNotFit(const QList<WrittenQuestion>& questions);

} // namespace zenvara
