// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zenvara {

// Registers the Arabic font carried inside the program (once) and returns its
// family name. The board's Windows font names all map onto this family, so the
// board looks the same on a machine without any Arabic font.
QString boardFontFamily();

// Registers the compact Arabic interface font carried inside the program
// (once, bold only) and returns its family name. Its letters rise and fall
// less than the board font's calligraphic ones, so lines set close together
// run into each other far less.
QString compactFontFamily();

} // namespace zenvara
