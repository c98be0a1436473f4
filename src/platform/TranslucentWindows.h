// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zenvara {

// Whether this display can show a translucent window of the program's placed
// where the program puts it. Wayland does not let a program place its
// windows; an X11 display without a compositing manager shows a translucent
// window black.
bool translucentWindowsShow();

} // namespace zenvara
