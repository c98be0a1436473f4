// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/BoardModel.h"
#include "game/GameState.h"
#include "game/Platform.h"
#include "game/Random.h"
#include "game/questions/QuestionSource.h"
#include "game/records/GameRecorder.h"

#include <QHash>
#include <functional>

namespace zenvara {

// The board's procedures and event handlers: the load step, the game loop and
// every handler of the board and the two dialogs. It reads and writes the
// game record, shows everything through the board model and reaches the
// outside world only through the platform.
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

    bool programEnded() const { return unwind_ == Unwind::Exit; }

    // Tells every game's questions and end to `recorder` from now on; without
    // it nothing is kept.
    void recordTo(GameRecorder& recorder) { recorder_ = &recorder; }

private:
    // How the game is being left: a wait that sees anything but None returns
    // at once, and every step after it returns too, down to the game loop.
    enum class Unwind { None, NewGame, Exit };

    using ClickHandler = void (*)(Game&);
    static const QHash<Control, ClickHandler>& clickHandlers();
    bool takesInput(Control control) const;

    // Waits (GameLoop.cpp). Each returns false when the game is being left.
    bool waitFor(const std::function<bool()>& done);
    // The two timers that pause the game, each with the flag its tick sets.
    struct PauseTimer {
        Timer timer;
        qint16 GameState::*done;
    };
    static constexpr PauseTimer Tmr001{Timer::Tmr001, &GameState::Tmr001Done};
    static constexpr PauseTimer Tmr002{Timer::Tmr002, &GameState::Tmr002Done};
    bool pause(const PauseTimer& timer, int ms);
    void timerTick(Timer timer);

    // Game loop (GameLoop.cpp).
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
    void hidePollChart();
    void hideFriendPanel();
    void restLadder();
    void resetAnswerPanels();
    void markCorrectAnswer();
    void flashStep();
    void cycleCreditColours(quint32 label1, quint32 label2, quint32 label3, quint32 label5);

    // Load step (GameLoad.cpp).
    bool fillQuestionBank();
    void placeVerdictBanners();
    void putQuestionOnBoard();

    // Answer input and final answer (AnswerInput.cpp).
    bool answerTakesClick(int answer) const;
    void answerClick(int answer, bool onLabel);
    void answerHover(int answer);
    void clearAnswerHighlight(bool whiteQuitLabel, bool restConfirmIcons);
    void restLifelineIcons();
    void Final_Answer();
    void showPollChart();

    // End of game, walk-away and exit (EndOfGame.cpp).
    void Calculate_Winnings();
    void End_Of_Game();
    void walkAwayClick();
    void exitCommand();
    void Exit_Game();
    void startNewGame();

    // Sound and its menu items (SoundOptions.cpp).
    void Play_Sound(int number);
    void playTune();
    int keepTuneItemsStill();
    void giveTuneItemsBack(int remembered);
    void soundOnClick();
    void soundOffClick();
    void tuneClick(int tune);

    // The lifelines (lifelines/).
    bool lifelineMayStart(qint16 used) const;
    void lifelineHover(Control icon);
    static bool isLifelineIcon(Control control);
    int beginLifeline(Control icon, qint16 GameState::*used, qint16 GameState::*thisQuestion);
    void tuneCutByPathRequest();
    void fiftyFiftyClick();
    void friendCallClick();
    void audiencePollClick();

    // The message dialog (MessageDialog.cpp).
    enum class MessageKind { Question, Notice };
    bool showMessage(const QString& caption, MessageKind kind, const QString& text);
    void messageButtonClick(bool yes);

    // The information dialog (InfoDialog.cpp).
    void infoMenuClick();
    void infoActivate();
    void Display_Help();
    void infoNextClick();
    void infoPreviousClick();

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
    Unwind unwind_ = Unwind::None;

    NoRecorder noRecorder_;
    GameRecorder* recorder_ = &noRecorder_;
    GameStart bank_;
    AskedQuestion asked_;
    qint64 shownAt_ = 0;
    bool gameOpen_ = false;
};

} // namespace zenvara
