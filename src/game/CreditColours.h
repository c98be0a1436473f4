// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/BoardDesign.h"
#include "game/Control.h"

#include <array>

namespace zenvara {

// The board's credit labels, in the order their colours are given below.
inline constexpr std::array<Control, 4> CreditLabels{Control::Label1, Control::Label2, Control::Label3,
                                                     Control::Label5};

// The colours the credit labels take in turn at rest: each of their three
// timers gives all four labels one row of colours.
using CreditColours = std::array<quint32, CreditLabels.size()>;
inline constexpr CreditColours Timer5CreditColours{Colour::White, Colour::Yellow, Colour::White, Colour::Yellow};
inline constexpr CreditColours Timer6CreditColours{Colour::Yellow, Colour::White, Colour::Yellow, Colour::White};
inline constexpr CreditColours Timer7CreditColours{Colour::Green, Colour::Green, Colour::Green, Colour::Green};

} // namespace zenvara
