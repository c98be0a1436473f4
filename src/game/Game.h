// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/BoardModel.h"
#include "game/CreditColours.h"
#include "game/GameState.h"
#include "game/InfoDialog.h"
#include "game/MessageDialog.h"
#include "game/Platform.h"
#include "game/Random.h"
#include "game/SoundOptions.h"
#include "game/TestAccess.h"
#include "game/Wait.h"
#include "game/lifelines/Lifelines.h"
#include "game/questions/QuestionSource.h"
#include "game/records/GameRecorder.h"

#include <QHash>

namespace zenvara {

// The board's load step, the game loop and the board's event handlers. It
// reads and writes the game record, shows everything through the board model
// and reaches the outside world only through the platform. The lifelines,
// the sound options and the two dialogs are parts of their own, each over
// the record, the model and what else its job needs; the board's events
// reach them through the handler table (GameEvents.cpp).
class Game {
public:
    Game(GameState& state, BoardModel& board, Platform& platform, QuestionSource questions = {});

    // The board's load step. It runs the games and returns only once the
    // program has ended (which, in the real program, never returns at all).
    void Load();

    // Events forwarded by the windows.
    void click(Control control);
    void mouseMove(Control control);
    // A key that stands for a click on a control. On an answer it first
    // lights the answer as the pointer moving onto it would, but only when
    // the click may act, so a refused key changes nothing; an answer declined
    // at the final-answer prompt loses its light again.
    void keyClick(Control control);
    // A window asks to close through the window manager.
    void closeRequested(Control form);
    // A window has become the active window.
    void activated(Control form);
    // The reflection below the board has ended by itself, for that reason.
    void reflectionStopped(const ReflectionError& why);

    // Whether a click on `control` has a handler.
    static bool actsOnClick(Control control);

    // Tells every game's questions and end to `recorder` from now on; without
    // it nothing is kept.
    void recordTo(GameRecorder& recorder) { recorder_ = &recorder; }

private:
    friend struct TestAccess<Game>;

    using ClickHandler = void (*)(Game&);
    static const QHash<Control, ClickHandler>& clickHandlers();
    bool takesInput(Control control) const;

    // Game loop (GameLoop.cpp).
    void timerTick(Timer timer);
    void New_Game();
    void playGame();
    bool closeQuestion();
    bool verdictSound(int number, int ms);
    bool revealCorrect();
    bool revealWrong();
    bool announcePrize();
    void wonGame();
    void Clear_Top_Screen();
    void Clear_Screen();
    void restLadder();
    void resetAnswerPanels();
    void markCorrectAnswer();
    void flashStep();
    void cycleCreditColours(const CreditColours& colours);

    // Load step (GameLoad.cpp).
    bool fillQuestionBank();
    void placeVerdictBanners();
    void putQuestionOnBoard();

    // Answer input and final answer (AnswerInput.cpp).
    bool answerTakesClick(int answer) const;
    void answerClick(int answer, bool onLabel);
    void answerHover(int answer);
    void clearAnswerHighlight(bool whiteQuitLabel, bool restConfirmIcons);
    void Final_Answer();

    // End of game, walk-away and exit (EndOfGame.cpp).
    void Calculate_Winnings();
    void End_Of_Game();
    void walkAwayClick();
    void exitCommand();
    void Exit_Game();
    void startNewGame();

    // What the teacher's results keep (GameRecording.cpp).
    GameStart bankIdentity() const;
    void recordGameStart();
    void recordQuestionShown();
    void recordAnswer(int chosen);
    void recordEnd(GameEnd how, int level, const QString& amount);

    // The hot spot that starts the reflection below the board (ReflectionSpot.cpp).
    void reflectionSpotClick();
    void reportReflectionError(const ReflectionError& error);

    GameState& s_;
    BoardModel& board_;
    Platform& platform_;
    QuestionSource questions_;
    Random random_{0};
    Wait wait_{s_, platform_};
    SoundOptions sound_{s_, board_, platform_};
    MessageDialog message_{s_, board_, sound_, wait_};
    InfoDialog info_{s_, board_, sound_, wait_};
    Lifelines lifelines_{s_, board_, platform_, random_, sound_, wait_};

    NoRecorder noRecorder_;
    GameRecorder* recorder_ = &noRecorder_;
    GameStart bank_;
    AskedQuestion asked_;
    qint64 shownAt_ = 0;
    bool gameOpen_ = false;
};

} // namespace zenvara
