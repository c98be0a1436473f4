#pragma once

#include <memory>

namespace zenvara {

class BackdropWindow;
class BoardModel;
class BoardWindow;
class Game;
class MessageDialogWindow;
class PictureStore;
struct GameState;

// The game's three windows, made together and kept for the program's life:
// the board, the backdrop and the message dialog over the board. Each one
// follows the model from the start, so they appear when the game shows them.
class GameWindows {
public:
    GameWindows(const BoardModel& model, Game& game, const GameState& state, const PictureStore& pictures);
    ~GameWindows();

    BoardWindow& board() { return *board_; }
    BackdropWindow& backdrop() { return *backdrop_; }
    MessageDialogWindow& messageDialog() { return *messageDialog_; }

private:
    std::unique_ptr<BackdropWindow> backdrop_;
    std::unique_ptr<BoardWindow> board_;
    MessageDialogWindow* messageDialog_; // owned by the board
};

} // namespace zenvara
