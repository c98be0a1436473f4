// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/Windows.h"

#include "ui/DialogKeys.h"
#include "ui/Zoom.h"
#include "ui/ZoomKeys.h"
#include "ui/access/ControlAccessible.h"
#include "ui/access/SpokenPage.h"
#include "ui/windows/BackdropWindow.h"
#include "ui/windows/BoardWindow.h"
#include "ui/windows/DialogActivation.h"
#include "ui/windows/InfoDialogWindow.h"
#include "ui/windows/MessageDialogWindow.h"
#include "ui/windows/Reflection.h"

#include <QCoreApplication>

namespace zenvara {

// Builds the windows and their shared helpers, then hooks the key and activation helpers into the
// application's event stream. Members are made in the order of their declaration, which the
// arguments rely on: the zoom precedes its users, and the board and backdrop precede the dialogs
// that take them. The application object must exist already.
GameWindows::GameWindows(const BoardModel& model, Game& game, const GameState& state,
                         const PictureStore& pictures)
    // The accessibility comes first: a screen reader running already asks
    // for the windows' interfaces while they are made.
    : zoom_((installControlAccessibility(), std::make_unique<Zoom>())),
      dialogKeys_(std::make_unique<DialogKeys>()), dialogActivation_(std::make_unique<DialogActivation>()),
      zoomKeys_(std::make_unique<ZoomKeys>(*zoom_)),
      backdrop_(std::make_unique<BackdropWindow>(model, game, pictures, *zoom_)),
      board_(std::make_unique<BoardWindow>(model, game, pictures, *zoom_)),
      messageDialog_(new MessageDialogWindow(model, game, state, pictures, *board_, *backdrop_, *zoom_)),
      infoDialog_(new InfoDialogWindow(model, game, *board_, *zoom_)),
      reflection_(std::make_unique<Reflection>()) {
    new SpokenPage(*infoDialog_);
    // Qt asks the filter installed last first, so zoomKeys_ sees an event before
    // dialogActivation_, and dialogKeys_ comes last.
    QCoreApplication::instance()->installEventFilter(dialogKeys_.get());
    QCoreApplication::instance()->installEventFilter(dialogActivation_.get());
    QCoreApplication::instance()->installEventFilter(zoomKeys_.get());
}

// Defined here, where the types the header only declares are complete, as unique_ptr needs.
// Members go in reverse order, so the zoom outlives the windows.
GameWindows::~GameWindows() = default;

} // namespace zenvara
