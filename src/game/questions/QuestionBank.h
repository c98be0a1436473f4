// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zenvara {

struct GameState;

// Fills the built-in bank: record i holds the question of level i (1 to 15)
// with its four answers in their stored order, the correct one first, and
// sets QuestionCount to 15. The texts keep their leading and trailing spaces.
void Questions(GameState& state);

} // namespace zenvara
