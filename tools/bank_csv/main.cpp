// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the built-in question bank as a bank file (CSV, UTF-8, English
// headers) to standard output, so that the example in examples/ is the
// built-in bank itself: zenvara_bank_csv > examples/bank-builtin.csv
#include "game/GameState.h"
#include "game/Tables.h"
#include "game/questions/QuestionBank.h"
#include "game/questions/QuestionRecord.h"

#include <QStringList>
#include <cstdio>

namespace {

QString quoted(QString field) {
    return u'"' + field.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

int main() {
    using namespace zenvara;
    GameState state;
    Fill_Fixed_Tables(state);
    Questions(state);
    QString text =
        QStringLiteral("level,question,answer 1,answer 2,answer 3,answer 4,correct answer,keep order\r\n");
    for (int r = 1; r <= state.QuestionCount; ++r) {
        const QString& record = state.QuestionRecords[r];
        const QStringList fields{QString::number(recordLevel(record)),
                                 quoted(state.BankQuestion[r]),
                                 quoted(state.BankA[r]),
                                 quoted(state.BankB[r]),
                                 quoted(state.BankC[r]),
                                 quoted(state.BankD[r]),
                                 decodeCorrectAnswer(state, record),
                                 shufflesAnswers(record) ? QStringLiteral("no") : QStringLiteral("yes")};
        text += fields.join(u',') + QStringLiteral("\r\n");
    }
    const QByteArray bytes = text.toUtf8();
    return std::fwrite(bytes.constData(), 1, bytes.size(), stdout) == size_t(bytes.size()) ? 0 : 1;
}
