// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shuffle state file's reader, for the built-in bank and for a full bank
// of 109 records with several per level. Whatever the text: a rejected file
// leaves the state untouched; an accepted state fits the bank (ShuffleOrder a
// permutation of the records, each LevelSlot its level's record count, each
// LevelFlag one of them); and saving it then reading it back gives the same
// state and the same text.
#include "game/GameState.h"
#include "game/Tables.h"
#include "game/questions/QuestionBank.h"
#include "game/questions/QuestionRecord.h"
#include "game/questions/ShuffleFile.h"

#include <cstdlib>

using namespace zenvara;

namespace {

GameState builtInBank() {
    GameState state;
    Fill_Fixed_Tables(state);
    Questions(state);
    return state;
}

// 109 records, the built-in ones over and over: levels 1 to 4 get eight
// records each, the others seven.
GameState fullBank() {
    GameState state = builtInBank();
    for (int k = 1; k <= RecordCapacity; ++k)
        state.QuestionRecords[k] = state.QuestionRecords[(k - 1) % LevelCount + 1];
    state.QuestionCount = RecordCapacity;
    return state;
}

bool sameState(const GameState& a, const GameState& b) {
    return a.ShuffleOrder == b.ShuffleOrder && a.LevelSlot == b.LevelSlot && a.LevelFlag == b.LevelFlag;
}

bool fitsBank(const GameState& state) {
    const int n = state.QuestionCount;
    Array1<bool, RecordCapacity> seen{};
    for (int i = 1; i <= n; ++i) {
        const int k = state.ShuffleOrder[i];
        if (k < 1 || k > n || seen[k])
            return false;
        seen[k] = true;
    }
    Array1<int, LevelCount> counts{};
    for (int k = 1; k <= n; ++k)
        ++counts[recordLevel(state.QuestionRecords[k])];
    for (int level = 1; level <= LevelCount; ++level) {
        const int slot = state.LevelSlot[level];
        const int flag = state.LevelFlag[level];
        if (slot != counts[level] || flag < 1 || flag > std::max(slot, 1))
            return false;
    }
    return true;
}

void check(const GameState& bank, const QByteArray& text) {
    for (const bool whole : {true, false}) {
        GameState state = bank;
        if (!readShuffleText(state, text, whole)) {
            if (!sameState(state, bank))
                std::abort();
            continue;
        }
        if (!fitsBank(state))
            std::abort();
        const QByteArray saved = shuffleFileText(state);
        GameState reread = bank;
        if (!readShuffleText(reread, saved, true) || !sameState(reread, state) ||
            shuffleFileText(reread) != saved)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const GameState builtIn = builtInBank();
    static const GameState full = fullBank();
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    check(builtIn, text);
    check(full, text);
    return 0;
}
