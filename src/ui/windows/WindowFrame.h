// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace zenvara {

// What the window manager draws around one of the game's windows: always a
// fixed border, never a minimise or maximise button.
enum class WindowFrame {
    TitleBar,          // a title bar with the caption and no button
    TitleBarWithClose, // a title bar with the caption and a close box
    BorderOnly,        // no title bar
};

// Gives a top-level window that frame; call it in the window's constructor.
//
// Qt tells an X11 window manager so only in part: for a title bar without
// buttons its hint names the allowed functions and no decorations, and it
// always allows resizing. On X11 the hint is therefore written here in full,
// whenever its X window is made, before it is mapped.
void setWindowFrame(QWidget& window, WindowFrame frame);

} // namespace zenvara
