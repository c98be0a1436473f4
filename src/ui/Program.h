// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/BoardModel.h"
#include "game/GameState.h"
#include "game/questions/QuestionSource.h"
#include "platform/QtPlatform.h"
#include "ui/pictures/KeptPictures.h"

#include <memory>

namespace zenvara {

class Game;
class GameWindows;
class PictureStore;
class PulseAudioOutput;
class SoundPlayer;

// The whole program put together: the game record and the board model, the
// game on the Qt platform with its sound, and the windows that show it. The
// pictures the board opens with are kept between runs in `keptPictures`.
class Program {
public:
    explicit Program(QuestionSource questions = {}, KeptPictures keptPictures = KeptPictures(),
                     QtPlatformOptions platformOptions = {});
    ~Program();

    // Runs the board's load step and with it every game. In the real program
    // it never returns: the program ends from inside a game.
    void run();

    GameState& state() { return state_; }
    BoardModel& model() { return model_; }
    Game& game() { return *game_; }
    GameWindows& windows() { return *windows_; }

private:
    GameState state_;
    BoardModel model_;
    std::unique_ptr<PulseAudioOutput> audio_;
    std::unique_ptr<SoundPlayer> sound_;
    std::unique_ptr<QtPlatform> platform_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<PictureStore> pictures_;
    std::unique_ptr<GameWindows> windows_;
};

} // namespace zenvara
