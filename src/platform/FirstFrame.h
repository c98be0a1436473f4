// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

namespace zenvara {

// Runs `then` once `window` has had its first paint event, after the event
// that painted it has been handled: for work that may wait until the player
// sees the window, and should not delay that.
void afterFirstFrame(QWidget& window, std::function<void()> then);

} // namespace zenvara
