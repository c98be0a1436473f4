// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/questions/BankFile.h"
#include "game/questions/QuestionSource.h"

#include <QList>
#include <QString>

namespace zenvara {

struct GameState;

// Fills the game's bank with the questions, each as a record of the usual
// grammar whose code decodes to its correct answer; the answer-code tables
// must be filled first.
void fillBank(GameState& state, const QList<WrittenQuestion>& questions);

// The bank's part of its state file's name: the file's base name with every
// character other than a letter, a digit, '-' and '_' made '_' (at most 40 of
// them), then '-' and eight hex digits of a hash of the file's canonical path.
// The same file keeps its name wherever it is opened from; two files of the
// same name in different folders get different names.
QString bankStateName(const QString& path);

// The questions of a bank file, or, when it has a problem, a source whose
// `problem` says the first one. `path` names the file to the player and in
// its state file's name; its bytes are read from `readFrom` when given (a
// path that reaches a file whose name has no exact text form).
QuestionSource bankFileSource(const QString& path, const QString& readFrom = {});

} // namespace zenvara
