// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/questions/QuestionLoader.h"

#include "game/GameState.h"
#include "game/Random.h"
#include "game/questions/QuestionRecord.h"

#include <array>

namespace zenvara {
namespace {

bool isLevelRecord(const GameState& state, int record) {
    return recordLevel(state.QuestionRecords[record]) == state.Level;
}

// The level's record whose turn it is: the LevelFlag-th of the level's records
// counted along ShuffleOrder, which then moves on to the next one, wrapping
// after LevelSlot. When the walk does not reach LevelFlag (no state loaded, or
// a flag out of range), the level's lowest-numbered record stands and the flag
// is left alone.
int chooseRecord(GameState& state) {
    int chosen = 0;
    for (int r = 1; r <= state.QuestionCount && chosen == 0; ++r)
        if (isLevelRecord(state, r))
            chosen = r;

    qint16& flag = state.LevelFlag[state.Level];
    int seen = 0;
    for (int i = 1; i <= state.QuestionCount; ++i) {
        const int k = state.ShuffleOrder[i];
        if (k < 1 || k > state.QuestionCount || !isLevelRecord(state, k))
            continue;
        if (++seen == flag) {
            ++flag;
            if (flag > state.LevelSlot[state.Level])
                flag = 1;
            return k;
        }
    }
    return chosen;
}

// Puts the four stored answers in a random order, each of the 24 equally
// likely, and moves CorrectAnswer with its text. Entry p of the position
// table names the stored answer shown in position p.
void shuffleAnswers(GameState& state, Random& random) {
    std::array<int, 5> storedAt{};
    for (int answer = 1; answer <= 4; ++answer) {
        int p = random.upTo(4);
        while (storedAt[p] != 0)
            p = random.upTo(4);
        storedAt[p] = answer;
    }

    const int correct = state.CorrectAnswer.toInt();
    for (int p = 1; p <= 4; ++p) {
        if (storedAt[p] == correct) {
            state.CorrectAnswer = QString::number(p);
            break;
        }
    }

    const std::array<QString, 5> stored{QString(), state.AnswerA, state.AnswerB, state.AnswerC,
                                        state.AnswerD};
    state.AnswerA = stored[storedAt[1]];
    state.AnswerB = stored[storedAt[2]];
    state.AnswerC = stored[storedAt[3]];
    state.AnswerD = stored[storedAt[4]];
}

} // namespace

void Load_Question(GameState& state, Random& random) {
    Q_ASSERT(state.Level >= 1 && state.Level <= LevelCount);
    const int r = chooseRecord(state);
    state.RecordIndex = static_cast<qint16>(r);

    const QString& record = state.QuestionRecords[r];
    state.QuestionText = state.BankQuestion[r];
    state.AnswerA = state.BankA[r];
    state.AnswerB = state.BankB[r];
    state.AnswerC = state.BankC[r];
    state.AnswerD = state.BankD[r];
    state.CorrectAnswer = decodeCorrectAnswer(state, record);
    if (shufflesAnswers(record))
        shuffleAnswers(state, random);

    const std::array<const QString*, 4> shown{&state.AnswerA, &state.AnswerB, &state.AnswerC, &state.AnswerD};
    for (int p = 1; p <= 4; ++p)
        state.FriendAnswerLines[p] = QChar(u'A' + p - 1) + QStringLiteral(" : '") + *shown[p - 1] + u'\'';

    state.AnswerAOn = state.AnswerBOn = state.AnswerCOn = state.AnswerDOn = 1;
}

} // namespace zenvara
