// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/BoardDesign.h"
#include "game/BoardModel.h"
#include "game/Game.h"
#include "game/GameState.h"
#include "support/VirtualPlatform.h"

#include <QTemporaryDir>
#include <memory>

namespace zenvara::test {

// A game on the virtual platform, with its program folder in a fresh
// temporary folder so each test starts without a state file.
struct GameFixture {
    explicit GameFixture(QuestionSource questions = {}) {
        designForms(board);
        platform.folder = folder.path();
        game = std::make_unique<Game>(state, board, platform, std::move(questions));
    }

    const ControlView& operator[](Control control) const { return board[control]; }

    QTemporaryDir folder;
    GameState state;
    BoardModel board;
    VirtualPlatform platform;
    std::unique_ptr<Game> game;
};

} // namespace zenvara::test
