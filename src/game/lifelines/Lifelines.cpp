// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/lifelines/Lifelines.h"

#include "game/AnswerControls.h"
#include "game/Pictures.h"

#include <span>

namespace zenvara {

namespace {

// A lifeline's first steps.
enum class StartStep {
    SpendIcon,          // the icon shows itself spent
    InputOff,           // the board takes no answer
    KeepTuneItemsStill, // the tune items keep still until the lifeline gives them back
    MarkUsed,           // used for the game and for this question
};

// The fifty-fifty is marked used before its icon turns, and leaves the tune items alone.
constexpr StartStep MarkedThenSpent[] = {StartStep::InputOff, StartStep::MarkUsed, StartStep::SpendIcon};
// The friend and the poll turn their icons first.
constexpr StartStep SpentThenMarked[] = {StartStep::SpendIcon, StartStep::InputOff,
                                         StartStep::KeepTuneItemsStill, StartStep::MarkUsed};

} // namespace

struct Lifelines::Lifeline {
    Control icon;
    qint16 GameState::*used;
    qint16 GameState::*thisQuestion;
    // With sound off, a click first requests silence, even one that starts nothing.
    bool silentClick;
    std::span<const StartStep> start;
    // The lifeline's own steps; `tuneItems` is what the tune items were.
    void (Lifelines::*run)(int tuneItems);
};

const Lifelines::Lifeline Lifelines::Table[3] = {
    {Control::Ima5050, &GameState::FiftyUsed, &GameState::FiftyThisQuestion, false, MarkedThenSpent,
     &Lifelines::runFiftyFifty},
    {Control::Imapaf, &GameState::FriendUsed, &GameState::FriendThisQuestion, false, SpentThenMarked,
     &Lifelines::runFriendCall},
    {Control::Imaata, &GameState::PollUsed, &GameState::PollThisQuestion, true, SpentThenMarked,
     &Lifelines::runAudiencePoll},
};

bool Lifelines::isIcon(Control control) {
    for (const Lifeline& lifeline : Table)
        if (control == lifeline.icon)
            return true;
    return false;
}

void Lifelines::click(Control icon) {
    for (const Lifeline& lifeline : Table) {
        if (lifeline.icon != icon)
            continue;
        if (lifeline.silentClick && s_.SoundOn == 0)
            sound_.Play_Sound(112);
        if (mayStart(lifeline))
            (this->*lifeline.run)(begin(lifeline));
        return;
    }
}

// A lifeline starts only while a question waits for its answer, no other
// lifeline runs, the final-answer prompt is down and it is not spent yet.
bool Lifelines::mayStart(const Lifeline& lifeline) const {
    return s_.InputOn != 0 && s_.QuestionActive != 0 && s_.AnswerLocked != 1 && s_.*lifeline.used != 1;
}

// Returns what the tune items were, to give back at the end; 0, none to give
// back, when the lifeline leaves them alone.
int Lifelines::begin(const Lifeline& lifeline) {
    int tuneItems = 0;
    for (const StartStep step : lifeline.start) {
        switch (step) {
        case StartStep::SpendIcon:
            board_.setPicture(lifeline.icon, pictureOf(lifeline.icon, Look::Spent));
            break;
        case StartStep::InputOff:
            s_.InputOn = 0;
            break;
        case StartStep::KeepTuneItemsStill:
            tuneItems = sound_.keepTuneItemsStill();
            break;
        case StartStep::MarkUsed:
            s_.*lifeline.used = 1;
            s_.*lifeline.thisQuestion = 1;
            break;
        }
    }
    return tuneItems;
}

// The pointer over a lifeline icon lights it, unless it is spent, and puts
// the other two back to their resting or spent pictures.
void Lifelines::hover(Control icon) {
    if (s_.QuestionActive == 0 || s_.InputOn == 0 || s_.AnswerLocked == 1)
        return;
    for (const Lifeline& lifeline : Table) {
        const qint16 used = s_.*lifeline.used;
        if (lifeline.icon != icon)
            board_.setPicture(lifeline.icon, pictureOf(lifeline.icon, used != 0 ? Look::Spent : Look::Rest));
        else if (used != 1)
            board_.setPicture(lifeline.icon, pictureOf(lifeline.icon, Look::Lit));
    }
}

void Lifelines::restIcons() {
    for (const Lifeline& lifeline : Table)
        board_.setPicture(lifeline.icon,
                          pictureOf(lifeline.icon, s_.*lifeline.used != 0 ? Look::Spent : Look::Rest));
}

} // namespace zenvara
