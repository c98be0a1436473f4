#pragma once

#include "game/GameState.h"

namespace zenvara {

// The three lifeline icons and the flag that marks each one spent for the
// rest of the game.
struct LifelineIcon {
    const char* icon;
    qint16 GameState::*used;
};

inline constexpr LifelineIcon LifelineIcons[] = {
    {"Ima5050", &GameState::FiftyUsed},
    {"Imapaf", &GameState::FriendUsed},
    {"Imaata", &GameState::PollUsed},
};

} // namespace zenvara
