#include "game/BoardDesign.h"
#include "game/Game.h"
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
    board_.setPicture(QStringLiteral("FrmMsgbox"), QStringLiteral("Imamb1"));
    board_.setEnabled(QStringLiteral("mexit"), true);
    board_.setEnabled(QStringLiteral("mconon"), false);
    board_.setEnabled(QStringLiteral("mson"), false);
    board_.setVisible(QStringLiteral("Imacorrect"), false);
    board_.setVisible(QStringLiteral("Imaincorrect"), false);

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
    restLifelineIcons();
    board_.setPicture(QStringLiteral("Imafa"), QStringLiteral("Imafinans"));
    board_.setVisible(QStringLiteral("Imafa"), false);
    board_.setForeColor(QStringLiteral("LblQuestion"), Colour::White);
    board_.setPicture(QStringLiteral("ImaWW"), QStringLiteral("Imaw"));
    restLadder();
    Fill_Fixed_Tables(s_);
    board_.setPicture(QStringLiteral("Imagraph"), QStringLiteral("Imagraph"));

    board_.setVisible(QStringLiteral("FrmBoard2"), true);
    placeVerdictBanners();
    platform_.startTimer(Timer::Timer5, 1000);
    platform_.startTimer(Timer::Timer6, 1500);
    platform_.startTimer(Timer::Timer7, 1250);

    if (!fillQuestionBank()) {
        unwind_ = Unwind::Exit;
        platform_.endProgram();
        return;
    }
    bank_ = bankIdentity();
    Load_Shuffle_State(s_, platform_, random_, systemAccountSources(), questions_.stateName);
    s_.ProceedFlag = 1;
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
    const ControlView& banner = board_[QStringLiteral("Imacorrect")];
    const int left = half(ClientWidth) - half(banner.width);
    const int top = half(ClientHeight) - half(banner.height) + 98;
    for (const char* name : {"Imacorrect", "Imaincorrect"}) {
        board_.setLeft(QString::fromLatin1(name), left);
        board_.setTop(QString::fromLatin1(name), top);
    }
}

void Game::putQuestionOnBoard() {
    Load_Question(s_, random_);
    board_.setText(QStringLiteral("LblQuestion"), s_.QuestionText);
    const QString* answers[] = {&s_.AnswerA, &s_.AnswerB, &s_.AnswerC, &s_.AnswerD};
    const char* labels[] = {"Lbla", "Lblb", "Lblc", "Lbld"};
    board_.setVisible(QStringLiteral("LblQuestion"), true);
    for (int i = 0; i < 4; ++i) {
        board_.setVisible(QString::fromLatin1(labels[i]), true);
        board_.setText(QString::fromLatin1(labels[i]), *answers[i]);
    }
}

} // namespace zenvara
