// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/lifelines/Lifelines.h"

#include "game/Game.h"
#include "game/Pictures.h"

namespace zenvara {

// A lifeline starts only while a question waits for its answer, no other
// lifeline runs, the final-answer prompt is down and it is not spent yet.
bool Game::lifelineMayStart(qint16 used) const {
    return s_.InputOn != 0 && s_.QuestionActive != 0 && s_.AnswerLocked != 1 && used != 1;
}

// The pointer over a lifeline icon lights it, unless it is spent, and puts
// the other two back to their resting or spent pictures.
void Game::lifelineHover(Control icon) {
    if (s_.QuestionActive == 0 || s_.InputOn == 0 || s_.AnswerLocked == 1)
        return;
    for (const LifelineIcon& lifeline : LifelineIcons) {
        const qint16 used = s_.*lifeline.used;
        if (lifeline.icon != icon)
            board_.setPicture(lifeline.icon, pictureOf(lifeline.icon, used != 0 ? Look::Spent : Look::Rest));
        else if (used != 1)
            board_.setPicture(lifeline.icon, pictureOf(lifeline.icon, Look::Lit));
    }
}

bool Game::isLifelineIcon(Control control) {
    for (const LifelineIcon& lifeline : LifelineIcons)
        if (control == lifeline.icon)
            return true;
    return false;
}

// The first steps of the friend call and the audience poll, in their order:
// the icon shows itself spent, the board takes no answer, the tune items keep
// still, and the lifeline is marked used for the game and for this question.
// Returns what the tune items were, to give back at the end.
int Game::beginLifeline(Control icon, qint16 GameState::*used, qint16 GameState::*thisQuestion) {
    board_.setPicture(icon, pictureOf(icon, Look::Spent));
    s_.InputOn = 0;
    const int tuneItems = keepTuneItemsStill();
    s_.*used = 1;
    s_.*thisQuestion = 1;
    return tuneItems;
}

// The end of a lifeline's sound: the question's tune is requested again and
// the request by the (empty) sound path cuts it at once, so the board stays
// quiet until the next question or the next tick of a tune repeat timer.
void Game::tuneCutByPathRequest() {
    playTune();
    platform_.playSoundPath(s_.SoundPath);
}

} // namespace zenvara
