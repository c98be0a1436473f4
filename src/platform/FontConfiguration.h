// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zenvara {

// Reads the system's font configuration: its configuration files and the
// cache of every font folder. The first text any window draws waits for
// this, and it takes longer than anything else before the board's first
// frame; it needs no application object, so it may run on a thread of its
// own from the start of the process. Text drawn later finds it done.
void readFontConfiguration();

} // namespace zenvara
