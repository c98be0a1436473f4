// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/BoardDesign.h"
#include "game/Game.h"

namespace zenvara {

namespace {

const Control Spot = Control::Label4;

} // namespace

// The hidden spot shows itself as a small box and starts the reflection of
// the board. Once the reflection runs the spot is disabled, so it cannot be
// started twice; when it cannot run the player is told why and may try again.
void Game::reflectionSpotClick() {
    if (!board_[Spot].enabled)
        return;
    board_.setOpaque(Spot, true);
    board_.setBackColor(Spot, Colour::WindowFrame);
    if (const std::optional<ReflectionError> error = platform_.attachReflection()) {
        reportReflectionError(*error);
        return;
    }
    board_.setEnabled(Spot, false);
}

// A reflection that has stopped by itself leaves the spot as a failed start
// does: ready for another try, once the player knows why.
void Game::reflectionStopped(const ReflectionError& why) {
    if (wait_.unwind() == Unwind::Exit)
        return;
    board_.setEnabled(Spot, true);
    reportReflectionError(why);
}

void Game::reportReflectionError(const ReflectionError& error) {
    constexpr int OkOnly = 0;
    platform_.standardMessageBox(QStringLiteral("لا نستطيع عمل انعكاس") + QStringLiteral("\r\n") +
                                     error.description,
                                 QStringLiteral("Zenvara"), OkOnly);
}

} // namespace zenvara
