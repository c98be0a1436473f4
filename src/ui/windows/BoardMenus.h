// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMenuBar;

namespace zenvara {

class Game;
class ModelBinding;

// Fills the board's menu bar: its menus, submenus and items by control name,
// each caption and enabled state bound to the model; choosing an item is a
// click on that control for the game.
void buildBoardMenus(QMenuBar& bar, ModelBinding& binding, Game& game);

} // namespace zenvara
