// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

namespace zenvara {

// How a game ended, as kept in a teacher's results.
enum class GameEnd { WrongAnswer, WalkedAway, Won, ProgramClosed };

// The game as it starts: which questions it is played with.
struct GameStart {
    // The bank's name ("built-in" for the bank inside the program) and a
    // fingerprint of its records and texts, so that two banks of the same name
    // never mix in a report.
    QString bankName;
    QString bankFingerprint;
};

// One question as the player saw it and what became of it.
struct AskedQuestion {
    int level = 0;
    QString question;
    std::array<QString, 4> answers; // as shown, A to D
    int correct = 0;                // 1 to 4
    int chosen = 0;                 // 1 to 4; 0 when the player walked away from it
    qint64 milliseconds = 0;        // from the question's showing to the answer taken
    bool fiftyFifty = false, friendCall = false, audiencePoll = false;
};

// Where the game tells what happens in it, for the teacher's results. The
// game calls it and never waits on it, except once as the program ends: a
// recorder that cannot write keeps the game going.
class GameRecorder {
public:
    virtual ~GameRecorder() = default;
    virtual void gameStarted(const GameStart& start) = 0;
    virtual void questionAnswered(const AskedQuestion& question) = 0;
    // `level` is the question in play when the game ended (15 for a won
    // game); `amount` the winnings as shown, empty when the program closed.
    virtual void gameEnded(GameEnd how, int level, const QString& amount) = 0;
    // The program ends next, without running another step: what is still
    // to be written is written now.
    virtual void programEnding() = 0;
};

// The recorder used while recording is off: it keeps nothing.
class NoRecorder final : public GameRecorder {
public:
    void gameStarted(const GameStart&) override {}
    void questionAnswered(const AskedQuestion&) override {}
    void gameEnded(GameEnd, int, const QString&) override {}
    void programEnding() override {}
};

} // namespace zenvara
