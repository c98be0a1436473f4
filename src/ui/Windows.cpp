#include "ui/Windows.h"

#include "ui/BackdropWindow.h"
#include "ui/BoardWindow.h"
#include "ui/MessageDialogWindow.h"

namespace zenvara {

GameWindows::GameWindows(const BoardModel& model, Game& game, const GameState& state,
                         const PictureStore& pictures)
    : backdrop_(std::make_unique<BackdropWindow>(model, game, pictures)),
      board_(std::make_unique<BoardWindow>(model, game, pictures)),
      messageDialog_(new MessageDialogWindow(model, game, state, pictures, *board_)) {}

GameWindows::~GameWindows() = default;

} // namespace zenvara
