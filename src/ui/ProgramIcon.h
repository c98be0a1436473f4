#pragma once

#include <QIcon>

namespace zenvara {

// The program's icon: the installed icons' PNG files, rendered at build time
// from the one SVG artwork.
QIcon programIcon();

} // namespace zenvara
