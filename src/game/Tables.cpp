// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Tables.h"

#include "game/GameState.h"

#include <array>

namespace zenvara {
namespace {

struct PollRange {
    qint16 low;
    qint16 high;
};

// Per level, the audience gives the correct answer a base share of at least
// `low` and less than `high` percent.
constexpr std::array<PollRange, LevelCount> PollRanges{{
    {80, 90},
    {75, 85},
    {65, 75},
    {55, 65},
    {37, 47},
    {36, 42},
    {30, 38},
    {22, 33},
    {20, 27},
    {16, 24},
    {13, 19},
    {12, 16},
    {9, 14},
    {7, 11},
    {4, 7},
}};

// Rows of the answer grid. A record's code names a row and a column; the
// letters A to D there name answers 1 to 4, every other letter is a filler.
constexpr std::array<const char*, 9> GridRows{
    "DKYUCABUV", "SAMBUVDVC", "LHCVADBNM", "DPIBZAOCJ", "CUURDHBHA",
    "DACBGLYOP", "XCHADBFQW", "CFDAFSYBM", "FNATFDFCB",
};

// The 36 accepted codes, two digits each, kept as two literals: each code
// points at one of the 36 answer letters of the grid.
constexpr const char* CodeDigitsHead = "9972336315278855815793849811754448162462";
constexpr const char* CodeDigitsTail = "51594137292261966417463674837635";

// Per level, the chance in percent that John, Martin, Julie and Mary name the
// correct answer.
constexpr std::array<std::array<qint16, FriendCount>, LevelCount> Sureness{{
    {100, 100, 100, 100},
    {100, 100, 100, 100},
    {99, 100, 100, 100},
    {99, 99, 99, 100},
    {92, 94, 93, 98},
    {89, 94, 92, 96},
    {83, 90, 87, 92},
    {72, 81, 78, 85},
    {61, 72, 68, 75},
    {40, 60, 52, 65},
    {30, 50, 42, 55},
    {20, 40, 32, 45},
    {12, 28, 25, 32},
    {7, 20, 15, 25},
    {4, 7, 6, 10},
}};

// The prize ladder as the player reads it; step 10 keeps its own spelling.
constexpr std::array<const char*, LevelCount> Prizes{
    "مائة جنيه",  "200 جنيه",    "300 جنيه",    "500 جنيه",    "الف جنيه",
    "2000 جنيه",  "4000 جنيه",   "8000 جنيه",   "16000 جنيه",  "32000 حنيه",
    "64000 جنيه", "125000 جنيه", "250000 جنيه", "500000 جنيه", "مـلـيــون جنيه",
};

constexpr std::array<const char*, FriendCount> Friends{"John", "Martin", "Julie", "Mary"};

void fillPollRanges(GameState& state) {
    for (int level = 1; level <= LevelCount; ++level) {
        state.PollLow[level] = PollRanges[level - 1].low;
        state.PollHigh[level] = PollRanges[level - 1].high;
    }
}

void fillAnswerGrid(GameState& state) {
    for (int row = 1; row <= 9; ++row)
        state.AnswerGrid[row] = QString::fromLatin1(GridRows[row - 1]);
}

// Slot i takes digits 2i-1 and 2i; slots past the end of the digits stay empty.
void fillAnswerCodes(GameState& state) {
    state.AnswerCodeDigits = QString::fromLatin1(CodeDigitsHead) + QString::fromLatin1(CodeDigitsTail);
    const QString& digits = state.AnswerCodeDigits;
    for (int slot = 1; slot <= AnswerCodeSlots && 2 * slot <= digits.size(); ++slot)
        state.AnswerCodes[slot] = static_cast<qint16>(digits.mid(2 * slot - 2, 2).toShort());
}

void fillPrizesAndFriends(GameState& state) {
    for (int level = 1; level <= LevelCount; ++level)
        state.PrizeNames[level] = QString::fromUtf8(Prizes[level - 1]);
    for (int f = 1; f <= FriendCount; ++f)
        state.FriendNames[f] = QString::fromLatin1(Friends[f - 1]);
    for (int level = 1; level <= LevelCount; ++level)
        for (int f = 1; f <= FriendCount; ++f)
            state.FriendSureness[level][f] = Sureness[level - 1][f - 1];
}

} // namespace

void Fill_Fixed_Tables(GameState& state) {
    fillPollRanges(state);
    fillAnswerGrid(state);
    fillAnswerCodes(state);
    fillPrizesAndFriends(state);
}

} // namespace zenvara
