// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zenvara {

// Qt 6.4 joins the session's accessibility bus only when, as the program
// starts, the session says assistive technology is on (org.a11y.Status
// IsEnabled or ScreenReaderEnabled) or the X root window names the bus, and
// never looks again. A screen reader started after the game turns that
// status on, yet the game would stay off the bus, unseen and unheard. Qt's
// own switch QT_LINUX_ACCESSIBILITY_ALWAYS_ON makes it join any
// accessibility bus there is, or that comes up later; it sends a screen
// reader's events only to a screen reader that asks for them. Set here
// unless the environment sets it; before the application object is made.
void joinAccessibilityBusWhenItComes();

} // namespace zenvara
