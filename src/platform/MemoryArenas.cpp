// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/MemoryArenas.h"

#include <malloc.h>

namespace zenvara {

void shareOneMemoryArena() {
    mallopt(M_ARENA_MAX, 1);
}

} // namespace zenvara
