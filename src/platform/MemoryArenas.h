// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zenvara {

// Lets every thread allocate from the main thread's heap. Call it first in
// main, before any thread starts.
//
// By default each thread that allocates gets a heap of its own, and memory
// freed there stays with that heap. The game's helper threads (painting the
// opening pictures, registering the font, talking to the sound server) each
// allocate a few large blocks once and free them; with heaps of their own
// about a megabyte stayed resident for the whole run. They allocate too
// little, and too seldom, to contend for one heap.
void shareOneMemoryArena();

} // namespace zenvara
