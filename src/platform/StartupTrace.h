// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zenvara {

// With ZENVARA_TRACE_STARTUP set in the environment, writes one line to
// standard error once the first window has been painted:
//   zenvara-startup app=<us> exposed=<us> painted=<us> paint=<us> paint_cpu=<us>
// giving, in microseconds since the Unix epoch, when the application object
// was ready, when the window system first exposed a window and when that
// window's first frame had been painted and handed over, then how long that
// first paint took, on the clock and in CPU time of the GUI thread. Without the
// variable it does nothing. Call it right after the application object exists.
void traceStartupIfAsked();

} // namespace zenvara
