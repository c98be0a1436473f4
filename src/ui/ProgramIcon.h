#pragma once

#include <QIcon>

namespace zenvara {

// The program's icon, drawn from the same SVG artwork as the installed icons.
QIcon programIcon();

} // namespace zenvara
