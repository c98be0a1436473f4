// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Question records: any text goes through the start-up check; a record that
// passes must decode to one of the four answers and name its level by its
// first two digits.
#include "game/GameState.h"
#include "game/Tables.h"
#include "game/questions/QuestionRecord.h"

#include <QString>
#include <cstdlib>

using namespace zenvara;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GameState state = [] {
        GameState s;
        Fill_Fixed_Tables(s);
        s.QuestionCount = 1;
        return s;
    }();
    const QString record = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    state.QuestionRecords[1] = record;
    if (firstInvalidRecord(state) != 0)
        return 0;

    const QString answer = decodeCorrectAnswer(state, record);
    if (answer != u"1" && answer != u"2" && answer != u"3" && answer != u"4")
        std::abort();
    const int level = recordLevel(record);
    if (level < 0 || level > 99 || record.left(2) != QString::asprintf("%02d", level))
        std::abort();
    if (shufflesAnswers(record) != (record[record.size() - 4] == u's'))
        std::abort();
    return 0;
}
