// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/TestAccess.h"

#include <memory>

namespace zenvara {

class BackdropWindow;
class BoardModel;
class BoardWindow;
class DialogActivation;
class DialogKeys;
class Game;
class InfoDialogWindow;
class MessageDialogWindow;
class PictureStore;
class Reflection;
class Zoom;
class ZoomKeys;
struct GameState;

// The game's windows, made together and kept for the program's life: the
// board, the backdrop and the two dialogs over the board. Each one follows
// the model from the start, so they appear when the game shows them. They
// share one zoom factor and the keys of the dialogs and of the zoom, every
// dialog opens active, and their painted controls speak to screen readers.
// The reflection below the board runs once it is started.
class GameWindows {
public:
    GameWindows(const BoardModel& model, Game& game, const GameState& state, const PictureStore& pictures);
    ~GameWindows();

    BoardWindow& board() { return *board_; }
    Zoom& zoom() { return *zoom_; }
    Reflection& reflection() { return *reflection_; }

private:
    friend struct TestAccess<GameWindows>;

    std::unique_ptr<Zoom> zoom_;
    std::unique_ptr<DialogKeys> dialogKeys_;
    std::unique_ptr<DialogActivation> dialogActivation_;
    std::unique_ptr<ZoomKeys> zoomKeys_;
    std::unique_ptr<BackdropWindow> backdrop_;
    std::unique_ptr<BoardWindow> board_;
    MessageDialogWindow* messageDialog_; // owned by the board
    InfoDialogWindow* infoDialog_;       // owned by the board
    std::unique_ptr<Reflection> reflection_;
};

} // namespace zenvara
