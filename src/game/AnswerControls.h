#pragma once

#include "game/GameState.h"

#include <QString>

namespace zenvara {

// The two controls of each answer, 1 = A to 4 = D, and the flag that says
// whether it is still offered.
struct AnswerControls {
    const char* panel;
    const char* label;
    qint16 GameState::*offered;
};

inline constexpr AnswerControls Answers[] = {
    {"", "", nullptr},
    {"Imaansa", "Lbla", &GameState::AnswerAOn},
    {"Imaansb", "Lblb", &GameState::AnswerBOn},
    {"Imaansc", "Lblc", &GameState::AnswerCOn},
    {"Imaansd", "Lbld", &GameState::AnswerDOn},
};

inline QString panelOf(int answer) {
    return QString::fromLatin1(Answers[answer].panel);
}

inline QString labelOf(int answer) {
    return QString::fromLatin1(Answers[answer].label);
}

} // namespace zenvara
