// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Control.h"

#include <QKeySequence>
#include <optional>

class QKeyEvent;

namespace zenvara {

// A key of the board stands for a click on one control; the game's own
// handlers and guards decide what the click does (Game::keyClick).
// The board control a key clicks, if any. The answers take the digits 1 to 4 of any
// script, on the main keys or the keypad; the final-answer prompt takes
// Enter (Yes) and Escape (No); the lifelines F2 to F4 in the order they
// stand on the board; the walk-away F5. None uses Alt, so none meets a menu.
std::optional<Control> boardKeyControl(const QKeyEvent& event);

// The shortcut of a menu item; empty for an item without one.
QKeySequence menuItemShortcut(Control item);

} // namespace zenvara
