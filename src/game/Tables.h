// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zenvara {

struct GameState;

// Fills the tables that never change while the program runs, in this order:
// the audience-poll ranges, the answer-code tables (grid, digit string, codes),
// the prize ladder, the friends and their sureness. Called once at start-up,
// before the question bank is filled and checked.
void Fill_Fixed_Tables(GameState& state);

} // namespace zenvara
