// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Control.h"
#include "game/GameState.h"

namespace zenvara {

// The three lifeline icons and the flag that marks each one spent for the
// rest of the game.
struct LifelineIcon {
    Control icon;
    qint16 GameState::*used;
};

inline constexpr LifelineIcon LifelineIcons[] = {
    {Control::Ima5050, &GameState::FiftyUsed},
    {Control::Imapaf, &GameState::FriendUsed},
    {Control::Imaata, &GameState::PollUsed},
};

} // namespace zenvara
