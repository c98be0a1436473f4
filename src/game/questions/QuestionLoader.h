// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zenvara {

struct GameState;
class Random;

// Loads the question of the current Level (1 to 15) into the record: chooses
// the level's next record along ShuffleOrder and advances LevelFlag, copies
// the texts, decodes CorrectAnswer, shuffles the answers of an 's' record,
// builds the friend-call lines and offers all four answers again. Putting the
// texts on the board is the caller's part.
void Load_Question(GameState& state, Random& random);

} // namespace zenvara
