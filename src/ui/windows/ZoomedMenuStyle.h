// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QStyle;

namespace zenvara {

// The style of the board's menu bar and menus: the program's own, with its
// margins, spacings and submenu arrows grown by the zoom factor kept on each
// menu (Zoom::Property), as their font grows. At factor 1 it draws as the
// program's style does. One style serves every menu; the application owns it.
QStyle* zoomedMenuStyle();

} // namespace zenvara
