// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/WaitScene.h"

#include "game/BoardModel.h"
#include "game/Pictures.h"

namespace zenvara {

namespace {

// The prize announcement's size in the question panel.
constexpr double PrizePoints = 24;

// The question panel holds a question, or the prize just won.
bool questionShown(const BoardModel& model) {
    const ControlView& question = model[Control::LblQuestion];
    return question.visible && !question.text.isEmpty();
}

bool tuneItemsStill(const BoardModel& model) {
    return !model[Control::mtr1].enabled && !model[Control::mtr2].enabled;
}

} // namespace

// The first match wins, so the order of the tests matters. With both tune items disabled but none
// of the three sound waits matching, control still falls through to the verdict and prize tests.
WaitScene waitSceneOf(const BoardModel& model) {
    if (!model[Control::FrmBoard2].visible || model[Control::FrmMsgbox].visible ||
        model[Control::FrmHelp].visible)
        return WaitScene::None;
    if (tuneItemsStill(model)) {
        if (model[Control::Imagraph].visible && !model[percentLabel(0)].visible)
            return WaitScene::AudienceVoting;
        // The spent picture alone does not mean ringing: with the question panel empty, the same
        // telephone falls through to QuestionToCome.
        if (model[Control::Imapaf].picture == pictureOf(Control::Imapaf, Look::Spent) &&
            !model[Control::Imapafper].visible && questionShown(model))
            return WaitScene::FriendRinging;
        if (!questionShown(model))
            return WaitScene::QuestionToCome;
    }
    if (model[Control::Imacorrect].visible)
        return WaitScene::RightAnswer;
    // Only this exact size tells the prize from a question, so a question set at PrizePoints would
    // count as a prize.
    if (questionShown(model) && model[Control::LblQuestion].fontSize == PrizePoints)
        return WaitScene::PrizeWon;
    return WaitScene::None;
}

std::optional<Control> waitSceneControl(const BoardModel& model, WaitScene scene) {
    switch (scene) {
    case WaitScene::None:
        return {};
    case WaitScene::QuestionToCome:
    case WaitScene::PrizeWon:
        return Control::Imaquest;
    case WaitScene::FriendRinging:
        return Control::Imapaf;
    case WaitScene::AudienceVoting:
        return Control::Imagraph;
    case WaitScene::RightAnswer:
        // The right answer is found by its picture. While no panel wears it the result is empty,
        // and WaitMotion::follow then hides the motion although the scene is RightAnswer.
        for (int answer = 1; answer <= 4; ++answer)
            if (model[answerPanel(answer)].picture == pictureOf(answerPanel(answer), Look::Right))
                return answerPanel(answer);
        return {};
    }
    return {};
}

} // namespace zenvara
