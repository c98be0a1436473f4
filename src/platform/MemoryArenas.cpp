#include "platform/MemoryArenas.h"

#include <malloc.h>

namespace zenvara {

void shareOneMemoryArena() {
    mallopt(M_ARENA_MAX, 1);
}

} // namespace zenvara
