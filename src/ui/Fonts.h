#pragma once

#include <QString>

namespace zenvara {

// Registers the Arabic font carried inside the program (once) and returns its
// family name. The board's Windows font names all map onto this family, so the
// board looks the same on a machine without any Arabic font.
QString boardFontFamily();

} // namespace zenvara
