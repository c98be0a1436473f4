// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Control.h"

#include <QString>
#include <Qt>

class QPushButton;
class QWidget;

namespace zenvara {

class Game;
class ModelBinding;
class Zoom;

// A dialog's command button: the model's place, caption (an ampersand marks
// its access key) and colours in the board's font; a click is a click on that
// control for the game. It grows with the zoom factor, and wears the focus
// ring (FocusRing.h) while it has the focus. A caption set left to right
// keeps that reading order in a right-to-left window, so an arrow in it
// points the way it is written.
QPushButton* makeCommandButton(Control name, double fontPoints, ModelBinding& binding, Game& game,
                               const Zoom& zoom, QWidget* parent,
                               Qt::LayoutDirection captionDirection = Qt::LayoutDirectionAuto);

} // namespace zenvara
