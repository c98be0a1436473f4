// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/QtPlatform.h"

#include <QString>

namespace zenvara {

// The platform's options for the whole program in a test: `folder` as the
// program's own, every timer `timeScale` times its length, and the end of the
// program recorded in `ended` instead of ending the test's process.
inline QtPlatformOptions testPlatform(const QString& folder, bool& ended, double timeScale = 1.0) {
    return {timeScale, folder, [&ended] { ended = true; }};
}

} // namespace zenvara
