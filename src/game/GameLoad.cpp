// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/BoardDesign.h"
#include "game/Game.h"
#include "game/Pictures.h"
#include "game/Tables.h"
#include "game/questions/QuestionLoader.h"
#include "game/questions/QuestionRecord.h"
#include "game/questions/ShuffleFile.h"

#include <cmath>

namespace zenvara {

namespace {

// The board's client area below the menu bar, in twips.
constexpr int ClientWidth = 9285;
constexpr int ClientHeight = 7485;

constexpr int StopIconStyle = 16;

// Half of a twips value, rounded to the nearest integer with halves to even.
int half(int twips) {
    return static_cast<int>(std::nearbyint(twips / 2.0));
}

} // namespace

Game::Game(GameState& state, BoardModel& board, Platform& platform, QuestionSource questions)
    : s_(state), board_(board), platform_(platform), questions_(std::move(questions)) {
    platform_.setTimerHandler([this](Timer timer) { timerTick(timer); });
}

void Game::Load() {
    random_ = Random(platform_.randomSeed());
    board_.setPicture(Control::FrmMsgbox, Picture::MessageDialog);
    board_.setEnabled(Control::mexit, true);
    board_.setEnabled(Control::mconon, false);
    board_.setEnabled(Control::mson, false);
    board_.setVisible(Control::Imacorrect, false);
    board_.setVisible(Control::Imaincorrect, false);

    s_.SoundOn = 1;
    s_.ConfirmOn = 1;
    s_.AnswerLocked = 0;
    s_.QuestionActive = 0;
    s_.InputOn = 1;
    s_.TuneChoice = 1;
    s_.PollThisQuestion = 0;
    s_.FriendThisQuestion = 0;
    s_.FiftyUsed = 0;
    s_.FriendUsed = 0;
    s_.PollUsed = 0;

    // The controls stand where the board was designed to have them; what the
    // load step changes on top of that is their pictures and colours.
    lifelines_.restIcons();
    board_.setPicture(Control::Imafa, pictureOf(Control::Imafa));
    board_.setVisible(Control::Imafa, false);
    board_.setForeColor(Control::LblQuestion, Colour::White);
    board_.setPicture(Control::ImaWW, Picture::ReflectionSpot);
    restLadder();
    Fill_Fixed_Tables(s_);
    board_.setPicture(Control::Imagraph, pictureOf(Control::Imagraph));

    board_.setVisible(Control::FrmBoard2, true);
    placeVerdictBanners();
    platform_.startTimer(Timer::Timer5, 1000);
    platform_.startTimer(Timer::Timer6, 1500);
    platform_.startTimer(Timer::Timer7, 1250);

    if (!fillQuestionBank()) {
        wait_.setUnwind(Unwind::Exit);
        platform_.endProgram();
        return;
    }
    bank_ = bankIdentity();
    Load_Shuffle_State(s_, platform_, random_, systemAccountSources(), questions_.stateName);
    s_.ProceedFlag = true;
    New_Game();
}

// Fills the bank and checks its records. A bank file that cannot be played,
// like a bad record, is reported in the standard message box, and the program
// ends before the state file is read or written.
bool Game::fillQuestionBank() {
    if (!questions_.problem.isEmpty()) {
        platform_.standardMessageBox(questions_.problem, QStringLiteral("خطأ"), StopIconStyle);
        return false;
    }
    questions_.fill(s_);
    return Validate_Records(s_, platform_);
}

void Game::placeVerdictBanners() {
    const ControlView& banner = board_[Control::Imacorrect];
    const int left = half(ClientWidth) - half(banner.width);
    const int top = half(ClientHeight) - half(banner.height) + 98;
    for (const Control name : {Control::Imacorrect, Control::Imaincorrect}) {
        board_.setLeft(name, left);
        board_.setTop(name, top);
    }
}

void Game::putQuestionOnBoard() {
    Load_Question(s_, random_);
    board_.setText(Control::LblQuestion, s_.QuestionText);
    const QString* answers[] = {&s_.AnswerA, &s_.AnswerB, &s_.AnswerC, &s_.AnswerD};
    board_.setVisible(Control::LblQuestion, true);
    for (int i = 0; i < 4; ++i) {
        board_.setVisible(answerLabel(i + 1), true);
        board_.setText(answerLabel(i + 1), *answers[i]);
    }
}

} // namespace zenvara
