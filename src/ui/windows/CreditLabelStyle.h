// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Control.h"
#include "ui/controls/LabelControl.h"

namespace zenvara {

// The board's default font size, in Windows points.
inline constexpr double BoardFontPoints = 8.25;

// How the board draws the credit label `credit` (one of CreditLabels).
const LabelStyle& creditLabelStyle(Control credit);

} // namespace zenvara
