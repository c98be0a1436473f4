// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace zenvara {

class BoardModel;

// Colours used by the game, as 0x00BBGGRR values.
namespace Colour {
constexpr quint32 White = 0xFFFFFF;
constexpr quint32 Black = 0x000000;
constexpr quint32 Yellow = 0x00FFFF;
constexpr quint32 Green = 0x00FF00;
constexpr quint32 Red = 0x0000FF;
constexpr quint32 Blue = 0xFF0000;
constexpr quint32 DarkBlue = 0x800000;
constexpr quint32 Cyan = 0xFFFF00;
constexpr quint32 Grey = 0xC0C0C0;
// Not a colour but the system's window-frame colour, whatever it is.
constexpr quint32 WindowFrame = 0x80000006;
} // namespace Colour

// Registers every window and control of the game with its look as designed:
// the board, the backdrop and the two dialogs, the board's menus included. The
// board's load step then changes what it must.
void designForms(BoardModel& model);

} // namespace zenvara
