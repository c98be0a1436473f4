// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/AnswerControls.h"
#include "game/BoardDesign.h"
#include "game/Game.h"
#include "game/Pictures.h"
#include "game/questions/QuestionLoader.h"

namespace zenvara {

namespace {

// The flash count runs from 1; at 15 the flash has made its 14 changes.
constexpr qint16 FlashEnd = 15;

} // namespace

// The constructor hands this to the platform as its timer handler, so every timer of the game
// arrives here. Tmr001 and Tmr002 serve as one-shots: a tick sets their Done flag and stops them.
// Tmr003 keeps ticking until the flash is over.
void Game::timerTick(Timer timer) {
    switch (timer) {
    case Timer::Tmr001:
        s_.Tmr001Done = true;
        platform_.stopTimer(timer);
        return;
    case Timer::Tmr002:
        s_.Tmr002Done = true;
        platform_.stopTimer(timer);
        return;
    case Timer::Tmr003:
        flashStep();
        return;
    case Timer::Timer1:
        // The second ring of the friend call.
        sound_.Play_Sound(110);
        platform_.stopTimer(timer);
        return;
    case Timer::Timer2:
        // Timer2 and Timer3 each stop the other, so the one that ticks first is the one that goes
        // on.
        platform_.stopTimer(Timer::Timer3);
        sound_.Play_Sound(107);
        return;
    case Timer::Timer3:
        platform_.stopTimer(Timer::Timer2);
        sound_.Play_Sound(108);
        return;
    case Timer::Timer5:
        // Load starts the three credit timers at 1000, 1500 and 1250 ms, and the labels keep the
        // row of whichever ticked last: Timer5's at 1000 ms, Timer7's green at 1250, Timer6's at
        // 1500, Timer5's again at 2000.
        cycleCreditColours(Timer5CreditColours);
        return;
    case Timer::Timer6:
        cycleCreditColours(Timer6CreditColours);
        return;
    case Timer::Timer7:
        cycleCreditColours(Timer7CreditColours);
        return;
    }
}

void Game::cycleCreditColours(const CreditColours& colours) {
    for (std::size_t i = 0; i < CreditLabels.size(); ++i)
        board_.setForeColor(CreditLabels[i], colours[i]);
}

// Runs games one after the other. A game that ends in a new game returns
// here, so an ended game leaves nothing behind: no pending wait, no frame on
// the stack, no running one-shot timer.
void Game::New_Game() {
    while (wait_.unwind() != Unwind::Exit) {
        wait_.setUnwind(Unwind::None);
        // A leftover tick would set a Done flag or repaint an answer in the middle of the new
        // game.
        for (const Timer timer : {Timer::Tmr001, Timer::Tmr002, Timer::Tmr003})
            platform_.stopTimer(timer);
        playGame();
    }
}

// Plays one game from its opening to its end. A wait that returns false means the game is being
// left, so the method returns at once and New_Game decides from the unwind state whether another
// game follows.
void Game::playGame() {
    // Opening of a game.
    s_.Tmr001Done = false;
    s_.WalkedAway = 0;
    board_.setVisible(Control::LblQuit, false);
    board_.setPicture(Control::Ima5050, pictureOf(Control::Ima5050));
    board_.setPicture(Control::Imapaf, pictureOf(Control::Imapaf));
    board_.setPicture(Control::Imaata, pictureOf(Control::Imaata));
    lifelines_.hideFriendPanel();
    lifelines_.hidePollChart();
    // Without sound the whole opening is skipped, its pause of 6.4 seconds included.
    if (s_.SoundOn == 1) {
        const int tuneItems = sound_.keepTuneItemsStill();
        sound_.Play_Sound(106);
        if (!wait_.pause(Wait::Tmr001, 6400))
            return;
        sound_.giveTuneItemsBack(tuneItems);
    }
    // Load sets ProceedFlag before the first game, which therefore finds it true. The question
    // step clears it, so a later game goes on only once it has been set again.
    if (!wait_.until([&] { return s_.ProceedFlag; }))
        return;
    // Clear_Screen marks all three lifelines as used, so they have to be given back here.
    s_.FiftyUsed = 0;
    s_.FriendUsed = 0;
    s_.PollUsed = 0;
    s_.ChosenAnswer = 0;
    // Level is the number of the question being played, 1 to 15. announcePrize raises it, and 16
    // stands for a won game.
    s_.Level = 1;
    recordGameStart();

    for (;;) {
        // Question step.
        s_.HoverLock = true;
        if (s_.Level > 1 && s_.SoundOn == 1) {
            const int tuneItems = sound_.keepTuneItemsStill();
            sound_.Play_Sound(109);
            if (!wait_.pause(Wait::Tmr002, 3700))
                return;
            sound_.giveTuneItemsBack(tuneItems);
        }
        sound_.playTune();
        // Left at 1, this flag would make Final_Answer bring the old chart back during the next
        // question. The friend's flag below works the same way.
        if (s_.PollThisQuestion == 1) {
            lifelines_.hidePollChart();
            s_.PollThisQuestion = 0;
        }
        if (s_.FriendThisQuestion == 1) {
            lifelines_.hideFriendPanel();
            s_.FriendThisQuestion = 0;
        }
        resetAnswerPanels();
        s_.AnswerAOn = s_.AnswerBOn = s_.AnswerCOn = s_.AnswerDOn = 0;
        s_.HoverLock = false;
        s_.FiftyThisQuestion = 0;
        putQuestionOnBoard();
        recordQuestionShown();
        s_.ProceedFlag = false;
        // answerTakesClick refuses clicks until this is set, so no answer can be taken before the
        // question is on the board and recorded as shown.
        s_.QuestionActive = 1;
        if (s_.Level > 1)
            board_.setVisible(Control::LblQuit, true);

        // Answer wait: the handlers of the board set ChosenAnswer.
        if (!wait_.until([&] { return s_.ChosenAnswer != 0; }))
            return;
        recordAnswer(s_.ChosenAnswer);
        // CorrectAnswer is kept as text and becomes a number here, counted like ChosenAnswer from
        // 1 = A to 4 = D.
        if (s_.CorrectAnswer.toInt() != s_.ChosenAnswer) {
            if (revealWrong())
                End_Of_Game();
            return;
        }
        if (!revealCorrect())
            return;
        if (!announcePrize())
            return;
        // announcePrize has already raised Level, so 16 here means that question 15 was answered
        // correctly.
        if (s_.Level == 16) {
            recordEnd(GameEnd::Won, LevelCount, s_.PrizeNames[LevelCount]);
            wonGame();
            return;
        }
        // Undoes the large yellow type in which announcePrize showed the prize. The label stays
        // hidden until putQuestionOnBoard fills it again.
        board_.setFontSize(Control::LblQuestion, 10);
        board_.setForeColor(Control::LblQuestion, Colour::White);
        board_.setVisible(Control::LblQuestion, false);
    }
}

// Closes the question once its answer is taken and, from level 10 on,
// holds the verdict back behind the suspense sound.
bool Game::closeQuestion() {
    // From here answerTakesClick refuses clicks and answerHover leaves the panels alone, so the
    // chosen answer cannot change during the verdict.
    s_.QuestionActive = 0;
    s_.HoverLock = true;
    board_.setVisible(Control::LblQuit, false);
    if (s_.SoundOn == 1 && s_.Level > 9) {
        sound_.Play_Sound(102);
        return wait_.pause(Wait::Tmr002, 2600);
    }
    return true;
}

// Plays the verdict's sound and pauses for it; without sound, silence.
bool Game::verdictSound(int number, int ms) {
    if (s_.SoundOn == 0) {
        sound_.Play_Sound(112);
        return true;
    }
    sound_.Play_Sound(number);
    return wait_.pause(Wait::Tmr002, ms);
}

bool Game::revealCorrect() {
    s_.ProceedFlag = true;
    if (!closeQuestion())
        return false;
    markCorrectAnswer();
    board_.setVisible(Control::Imacorrect, true);
    return verdictSound(105, 820);
}

// Returns true only when the whole reveal has run; playGame calls End_Of_Game in that case alone.
bool Game::revealWrong() {
    if (!closeQuestion())
        return false;
    Clear_Top_Screen();
    board_.setVisible(Control::Imaincorrect, true);
    if (!verdictSound(111, 1220))
        return false;
    // The flash: 14 ticks of Tmr003, dark on the odd ones, green on the even.
    platform_.startTimer(Timer::Tmr003, 130);
    // The count goes from 1 to 15 in 14 ticks of 130 ms, about 1.8 seconds.
    s_.FlashCount = 1;
    s_.FlashOn = false;
    const bool going = wait_.until([&] { return s_.FlashCount >= FlashEnd; });
    // flashStep stops the timer itself on the last tick; this stop is for a wait broken off before
    // that.
    platform_.stopTimer(Timer::Tmr003);
    if (!going)
        return false;
    markCorrectAnswer();
    return wait_.pause(Wait::Tmr002, 2500);
}

void Game::flashStep() {
    const int correct = s_.CorrectAnswer.toInt();
    if (correct < 1 || correct > 4)
        return;
    // FlashOn is true when the previous tick was the dark one. It starts false, so tick 1 is dark,
    // tick 2 green, and tick 14 leaves the answer green.
    if (s_.FlashOn) {
        markCorrectAnswer();
    } else {
        board_.setPicture(answerPanel(correct), pictureOf(answerPanel(correct), Look::Dark));
        board_.setBackColor(answerLabel(correct), Colour::Black);
        board_.setForeColor(answerLabel(correct), Colour::White);
    }
    ++s_.FlashCount;
    s_.FlashOn = !s_.FlashOn;
    // The flash ends with its 14th tick, even when a modal dialog opened
    // meanwhile keeps the game loop from seeing the count until it closes.
    if (s_.FlashCount >= FlashEnd)
        platform_.stopTimer(Timer::Tmr003);
}

// The order matters: the step is lit with the old Level, and the prize is read after the increase.
// After question 3, step 3 is lit, Level becomes 4 and the text is PrizeNames[3].
bool Game::announcePrize() {
    restLadder();
    board_.setPicture(ladderStep(s_.Level), pictureOf(ladderStep(s_.Level), Look::Lit));
    ++s_.Level;
    // Without this reset the next question's answer wait would find its condition already met.
    s_.ChosenAnswer = 0;
    Clear_Top_Screen();
    if (!wait_.pause(Wait::Tmr001, 1500))
        return false;
    board_.setVisible(Control::Imacorrect, false);
    const Control question = Control::LblQuestion;
    // The question label doubles as the prize display, so the answer labels are hidden below until
    // the next question.
    board_.setFontSize(question, 24);
    board_.setForeColor(question, Colour::Yellow);
    board_.setText(question, QStringLiteral(" *  ") + s_.PrizeNames[s_.Level - 1] + QStringLiteral("  *"));
    board_.setVisible(question, true);
    resetAnswerPanels();
    for (int answer = 1; answer <= 4; ++answer)
        board_.setVisible(answerLabel(answer), false);
    s_.HoverLock = true;
    return wait_.pause(Wait::Tmr001, 2000);
}

void Game::wonGame() {
    board_.setPicture(Control::Imamo15, pictureOf(Control::Imamo15, Look::Lit));
    s_.HoverLock = true;
    board_.setVisible(Control::LblQuestion, false);
    Clear_Top_Screen();
    board_.setVisible(Control::FrmBoard2, false);
    board_.setVisible(Control::Form1, true);
    if (!message_.show(QStringLiteral("Zenvara"), MessageDialog::Kind::Question,
                       QStringLiteral("تبدأ مرة أخري")))
        return;
    // Only result 6 leads to another game; any other result exits.
    if (s_.MsgResult != 6) {
        if (s_.SoundOn == 0)
            sound_.Play_Sound(112);
        Exit_Game();
        return;
    }
    board_.setVisible(Control::Form1, false);
    Clear_Screen();
    board_.setPicture(Control::Imamo15, pictureOf(Control::Imamo15));
    // A won game returns from playGame before the question's type is put back there, so it is done
    // here.
    board_.setFontSize(Control::LblQuestion, 10);
    board_.setForeColor(Control::LblQuestion, Colour::White);
    board_.setVisible(Control::LblQuestion, false);
    startNewGame();
}

void Game::Clear_Top_Screen() {
    lifelines_.hideFriendPanel();
    lifelines_.hidePollChart();
}

void Game::Clear_Screen() {
    resetAnswerPanels();
    restLadder();
    board_.setVisible(Control::LblQuestion, false);
    for (int answer = 1; answer <= 4; ++answer)
        board_.setVisible(answerLabel(answer), false);
    s_.FiftyUsed = 1;
    s_.FriendUsed = 1;
    s_.PollUsed = 1;
}

// Every ladder step back to its resting picture.
void Game::restLadder() {
    for (int i = 1; i <= 15; ++i) {
        board_.setPicture(ladderStep(i), pictureOf(ladderStep(i)));
    }
}

// Picture, back colour and text colour all go back, because markCorrectAnswer and the flash change
// all three.
void Game::resetAnswerPanels() {
    for (int answer = 1; answer <= 4; ++answer) {
        board_.setPicture(answerPanel(answer), pictureOf(answerPanel(answer)));
        board_.setBackColor(answerLabel(answer), Colour::Black);
        board_.setForeColor(answerLabel(answer), Colour::White);
    }
}

void Game::markCorrectAnswer() {
    const int correct = s_.CorrectAnswer.toInt();
    // answerPanel and answerLabel only add to an enumerator and check no range: 0 would give
    // LblQuestion as the panel, and 5 would give Lbla.
    if (correct < 1 || correct > 4)
        return;
    board_.setPicture(answerPanel(correct), pictureOf(answerPanel(correct), Look::Right));
    board_.setBackColor(answerLabel(correct), Colour::Green);
    board_.setForeColor(answerLabel(correct), Colour::Black);
}

} // namespace zenvara
