// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Control.h"
#include "game/GameState.h"

namespace zenvara {

// The flag that says whether each answer, 1 = A to 4 = D, is still offered.
// Its two controls are answerPanel(answer) and answerLabel(answer).
struct AnswerControls {
    qint16 GameState::*offered;
};

inline constexpr AnswerControls Answers[] = {
    {nullptr}, // no answer 0
    {&GameState::AnswerAOn},
    {&GameState::AnswerBOn},
    {&GameState::AnswerCOn},
    {&GameState::AnswerDOn},
};

} // namespace zenvara
