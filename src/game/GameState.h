// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace zenvara {

// Fixed-size array used from index 1 (index 0 exists and stays unused), so the
// code can address levels, answers and records by their natural numbers.
template <typename T, int Last> using Array1 = std::array<T, Last + 1>;

constexpr int LevelCount = 15;
constexpr int RecordCapacity = 109;
constexpr int AnswerCodeSlots = 57;
constexpr int FriendCount = 4;

// The one program-wide game record. Every member keeps the name the rest of the
// game uses for it; all values start at zero, false or empty and the board's
// load step sets the defaults. Integers are 16-bit as in the stored state file;
// the flags that are only ever set and awaited by the game itself are bools.
struct GameState {
    // Options, changed from the board's menus.
    qint16 SoundOn = 0;
    qint16 ConfirmOn = 0;
    qint16 TuneChoice = 0;

    // Game progress and input gating.
    qint16 Level = 0;
    qint16 ChosenAnswer = 0;
    qint16 QuestionActive = 0;
    bool HoverLock = false;
    qint16 InputOn = 0;
    qint16 AnswerLocked = 0;
    qint16 WalkedAway = 0;
    QString Winnings;

    // The question on the board.
    qint16 RecordIndex = 0;
    QString QuestionText;
    QString AnswerA, AnswerB, AnswerC, AnswerD;
    QString CorrectAnswer;
    qint16 AnswerAOn = 0, AnswerBOn = 0, AnswerCOn = 0, AnswerDOn = 0;
    Array1<QString, 4> FriendAnswerLines{};

    // Lifelines.
    qint16 FiftyUsed = 0;
    qint16 FiftyThisQuestion = 0;
    qint16 FriendUsed = 0;
    qint16 FriendThisQuestion = 0;
    qint16 PollUsed = 0;
    qint16 PollThisQuestion = 0;
    Array1<qint32, 4> PollVotes{};

    // Wait flags, set by timer ticks and clicks and awaited by the game loop.
    bool ProceedFlag = false;
    bool Tmr001Done = false;
    bool Tmr002Done = false;
    qint16 FlashCount = 0;
    bool FlashOn = false;
    qint16 ConfirmDone = 0;
    qint16 ConfirmYes = 0;

    // Values exchanged with the dialogs.
    QString MsgText;
    QString MsgStyle;
    qint16 MsgResult = 0;
    qint16 HelpPage = 0;

    // Question bank and shuffle state.
    Array1<QString, RecordCapacity> QuestionRecords{};
    qint16 QuestionCount = 0;
    Array1<QString, RecordCapacity> BankQuestion{};
    Array1<QString, RecordCapacity> BankA{}, BankB{}, BankC{}, BankD{};
    Array1<qint16, RecordCapacity> ShuffleOrder{};
    Array1<qint16, LevelCount> LevelSlot{};
    Array1<qint16, LevelCount> LevelFlag{};
    QString DataPath;

    // Sound.
    QString SoundPath;

    // Fixed tables, filled once by the load step.
    Array1<QString, LevelCount> PrizeNames{};
    Array1<qint16, LevelCount> PollLow{}, PollHigh{};
    Array1<QString, FriendCount> FriendNames{};
    Array1<Array1<qint16, FriendCount>, LevelCount> FriendSureness{};
    Array1<QString, 9> AnswerGrid{};
    QString AnswerCodeDigits;
    // A slot past the end of the digit string stays empty and matches no code.
    Array1<std::optional<qint16>, AnswerCodeSlots> AnswerCodes{};
};

} // namespace zenvara
