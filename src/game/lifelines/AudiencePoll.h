// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameState.h"

namespace zenvara {

class Random;

// The audience's votes on answers A to D for the question on the board,
// adding up to 100. The correct answer first gets a guaranteed block drawn
// from PollLow up to PollHigh - 1 of the level; each remaining vote then goes
// to a random answer, after a fifty-fifty on this question only to one still
// offered (a draw naming a removed answer is drawn again).
Array1<qint32, 4> drawPollVotes(const GameState& state, Random& random);

} // namespace zenvara
