// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

namespace zenvara {

struct GameState;
class Random;

// The two answers the fifty-fifty takes away, in the order they are found:
// a draw among 1 to 4 is looked up against A, B, C, D in turn and removes the
// answer it names if that answer is still offered and not the correct one;
// any other draw is simply drawn again. So the two are a uniformly random
// pair of the three wrong answers. Needs two wrong answers still offered.
std::array<int, 2> drawAnswersToRemove(const GameState& state, Random& random);

} // namespace zenvara
