// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/BoardModel.h"
#include "game/Game.h"

namespace zenvara {

// What the tests see of the game beyond its interface.
template <> struct TestAccess<Game> {
    static bool programEnded(const Game& game) { return game.wait_.unwind() == Unwind::Exit; }
};

// The model's controls keep their designed sizes in the game; a test may
// give one another size, which its windows then show.
template <> struct TestAccess<BoardModel> {
    static void setSize(BoardModel& model, Control control, int widthTwips, int heightTwips) {
        ControlView& view = model.controls_[int(control)];
        if (view.width == widthTwips && view.height == heightTwips)
            return;
        view.width = widthTwips;
        view.height = heightTwips;
        emit model.changed(control);
    }
};

} // namespace zenvara
