// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/questions/QuestionBank.h"

#include <QString>
#include <functional>

namespace zenvara {

struct GameState;

// Where the game's questions come from: the built-in bank, a bank file that
// a teacher wrote, or (in tests) a bank of the test's own.
struct QuestionSource {
    // The built-in bank.
    QuestionSource() = default;
    // A bank filled by a function of the program's (or a test's) own.
    QuestionSource(void (*filler)(GameState&)) : fill(filler) {}

    // Fills the bank's records and texts and sets QuestionCount.
    std::function<void(GameState&)> fill = &Questions;
    // Why a bank file cannot be played, in Arabic and English; empty when it
    // can. The load step shows it in the standard message box and ends.
    QString problem;
    // The bank's part in its state file's name; empty for the built-in bank,
    // which keeps the file it always had.
    QString stateName;
};

} // namespace zenvara
