// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Control.h"

#include <optional>

namespace zenvara {

class BoardModel;

// The waits in which the board has nothing for the player to do, told from
// what the board shows, so that the stage can move while they last.
enum class WaitScene {
    None,           // the player has something to read, answer or choose: the board is still
    QuestionToCome, // the opening tune or the jingle before a question: the question panel is empty
    FriendRinging,  // the friend's telephone rings
    AudienceVoting, // the audience votes: the chart is up, its bars not yet
    RightAnswer,    // the right answer is marked, the verdict banner up
    PrizeWon,       // the prize just won stands in the question panel
};

// Which wait the board shows now. The sound waits keep both tune items of
// the menu out of use, which no moment the player acts in does; the right
// answer's verdict and the prize announcement are pauses by themselves.
WaitScene waitSceneOf(const BoardModel& model);

// The control the scene's motion plays over: the question panel, the
// telephone icon, the poll chart or the right answer's panel; none for
// WaitScene::None.
std::optional<Control> waitSceneControl(const BoardModel& model, WaitScene scene);

} // namespace zenvara
