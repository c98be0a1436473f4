// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QFont;
class QMenuBar;

namespace zenvara {

class Game;
class ModelBinding;

// Fills the board's menu bar: its menus, submenus and items by control name,
// each caption and enabled state bound to the model; choosing an item is a
// click on that control for the game.
// The bar and its menus are drawn in the board's colours and face.
void buildBoardMenus(QMenuBar& bar, ModelBinding& binding, Game& game);

// The menus' font: the board's face at the size the desktop gives menus,
// grown by the zoom factor.
QFont boardMenuFont(double zoom);

} // namespace zenvara
