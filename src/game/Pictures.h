// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Control.h"

#include <QString>

namespace zenvara {

// How a control that changes its picture looks now. Each control has the
// looks its artwork draws: an answer panel Rest, Lit, Right and Dark; a
// lifeline icon Rest, Lit and Spent; a step of the ladder and the final-answer
// prompt's three pictures Rest and Lit.
enum class Look { Rest, Lit, Spent, Right, Dark };

// The name in the picture store of `control` drawn with `look`.
QString pictureOf(Control control, Look look = Look::Rest);

// The pictures the game shows that belong to no one control's looks.
namespace Picture {
inline const QString MessageDialog = QStringLiteral("Imamb1");
inline const QString QuestionIcon = QStringLiteral("Imaq");
inline const QString NoticeIcon = QStringLiteral("Imai");
inline const QString ReflectionSpot = QStringLiteral("Imaw");
} // namespace Picture

} // namespace zenvara
