/*
 * Builds the game's windows around one shared model and game.
 */
#include "ui/Windows.h"

#include "ui/BackdropWindow.h"
#include "ui/BoardWindow.h"
#include "ui/InfoDialogWindow.h"
#include "ui/MessageDialogWindow.h"
#include "ui/Reflection.h"

namespace zenvara {

// board_ must exist before the dialogs, which take it by reference; it owns the message dialog,
// hence the bare pointer.
GameWindows::GameWindows(const BoardModel& model, Game& game, const GameState& state,
                         const PictureStore& pictures)
    : backdrop_(std::make_unique<BackdropWindow>(model, game, pictures)),
      board_(std::make_unique<BoardWindow>(model, game, pictures)),
      messageDialog_(new MessageDialogWindow(model, game, state, pictures, *board_)),
      infoDialog_(new InfoDialogWindow(model, game, *board_)), reflection_(std::make_unique<Reflection>()) {}

// Defined where the window types are complete, as unique_ptr needs to delete them.
GameWindows::~GameWindows() = default;

} // namespace zenvara
