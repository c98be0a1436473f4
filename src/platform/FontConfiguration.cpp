// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

namespace zenvara {

void readFontConfiguration() {
    // Loads fontconfig's default configuration, the one Qt's font database
    // uses; a failure here leaves Qt to report it when it asks.
    FcInit();
}

} // namespace zenvara
