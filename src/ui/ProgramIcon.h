// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace zenvara {

// The program's icon: the installed icons' PNG files, rendered at build time
// from the one SVG artwork.
QIcon programIcon();

} // namespace zenvara
