// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zenvara {

// Chooses how the windows' pixels reach an X server. Call it before the
// application object exists; a choice already made in the environment stands.
//
// Through shared memory, Qt makes a round trip to the server before it draws
// again into an area it has just sent, so that the server never reads pixels
// being drawn over. The credit labels repaint the same small areas about two
// and a half times a second for the whole run, so at rest every repaint
// waited for the server: two more wake-ups of the process and about half of
// a repaint's CPU time. Sent through the connection instead, a repaint costs
// one copy of the repainted area (a few kilobytes for a label) and never
// waits. A repaint of the whole board costs one copy of it, 1.2 MB at the
// design's size.
void chooseWindowPixelTransfer();

} // namespace zenvara
