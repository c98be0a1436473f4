// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace zenvara {

// Registers the board's face carried inside the program (once, bold) and
// returns its families: an Arabic face drawn for user interfaces at small
// sizes, then its Latin companion for the Latin letters and signs the Arabic
// face lacks. The board's labels, the dialogs and the menus are set in it,
// so they look the same on a machine without any Arabic font.
QStringList boardFontFamilies();

// Registers the calligraphic Arabic face carried inside the program (once,
// bold) and returns its family name: the large lettering of the artwork
// (the prize won, the verdicts) is drawn in it. It is registered when the
// first such picture is drawn, not at start.
QString letteringFontFamily();

// Registers the compact Arabic interface font carried inside the program
// (once, bold only) and returns its family name. Its letters rise and fall
// less than most faces', so lines set close together run into each other far
// less.
QString compactFontFamily();

// Registers the board's and the compact faces, then has Qt list the system's
// fonts, which the first text shaped waits for (registering a font empties
// that list), and look up the faces standing in for both faces' missing
// letters. It may run on any thread; at start it runs beside the windows'
// set-up, so that their first text finds everything ready.
void prepareFonts();

} // namespace zenvara
