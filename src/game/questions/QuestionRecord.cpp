// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/questions/QuestionRecord.h"

#include "game/GameState.h"
#include "game/Platform.h"

#include <QLatin1String>
#include <QStringList>

namespace zenvara {
namespace {

// Checks, reads and builds the text records that tie a question to its level and its correct
// answer. Validation looks for a record's code in the listed AnswerCodes, while decoding looks the
// same code up in AnswerGrid, so both must be filled in the state first. makeRecord goes the other
// way and reuses the decoder to find codes for a wanted position.
constexpr int StopIconStyle = 16;

// The letters a record's tag may be.
constexpr char RecordTags[] = "bgjmqvx";

// Only the ten ASCII digits count; QChar::isDigit would also take other scripts' digits.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool hasLevelDigits(const QString& record) {
    return record.size() >= 2 && isDigit(record[0]) && isDigit(record[1]);
}

bool isListedCode(const GameState& state, int code) {
    for (int slot = 1; slot <= AnswerCodeSlots; ++slot)
        if (state.AnswerCodes[slot] == code)
            return true;
    return false;
}

bool isValidRecord(const GameState& state, const QString& record) {
    if (!hasLevelDigits(record))
        return false;
    const qsizetype length = record.size();
    // The count leaves out only the two code characters, so a '#' in the flag or tag place counts
    // here and then fails its own test below.
    if (record.left(length - 2).count(u'#') != 6)
        return false;
    // Two level digits and six '#' up to position L-2 make at least ten
    // characters, so the last four all exist.
    const QChar flag = record[length - 4];
    if (flag != u'n' && flag != u's')
        return false;
    if (!QLatin1String(RecordTags).contains(record[length - 3]))
        return false;
    const QChar row = record[length - 2];
    const QChar column = record[length - 1];
    return isDigit(row) && isDigit(column) &&
           isListedCode(state, row.digitValue() * 10 + column.digitValue());
}

} // namespace

int firstInvalidRecord(const GameState& state) {
    for (int r = 1; r <= state.QuestionCount; ++r)
        if (!isValidRecord(state, state.QuestionRecords[r]))
            return r;
    return 0;
}

bool Validate_Records(GameState& state, Platform& platform) {
    if (firstInvalidRecord(state) == 0)
        return true;
    state.MsgText = QStringLiteral("في هذه المرة فقط يرجي حذف الملف الذي بداية اسمه هو vex");
    state.MsgStyle = QString::number(StopIconStyle);
    state.MsgResult = static_cast<qint16>(
        platform.standardMessageBox(state.MsgText, QStringLiteral("خطأ"), state.MsgStyle.toInt()));
    return false;
}

// A record starting with "00" also gives 0, which matches no level from 1 to 15.
int recordLevel(const QString& record) {
    if (!hasLevelDigits(record))
        return 0;
    return record[0].digitValue() * 10 + record[1].digitValue();
}

bool shufflesAnswers(const QString& record) {
    return record.size() >= 4 && record[record.size() - 4] == u's';
}

QString decodeCorrectAnswer(const GameState& state, const QString& record) {
    if (record.size() < 2)
        return {};
    // digitValue gives -1 for a character that is not a digit, so the range test below refuses it
    // along with 0.
    const int row = record[record.size() - 2].digitValue();
    const int column = record[record.size() - 1].digitValue();
    if (row < 1 || row > 9 || column < 1 || column > state.AnswerGrid[row].size())
        return {};
    // Codes count rows and columns from 1, but a row's text is indexed from 0: code 16 reads row
    // 1, index 5.
    const QChar letter = state.AnswerGrid[row][column - 1];
    if (letter < u'A' || letter > u'D')
        return {};
    return QString::number(letter.unicode() - u'A' + 1);
}

QString makeRecord(const GameState& state, int level, bool shuffle, int position, int variant) {
    QStringList codes;
    for (int slot = 1; slot <= AnswerCodeSlots; ++slot) {
        if (!state.AnswerCodes[slot])
            continue;
        const QString code = QStringLiteral("%1").arg(*state.AnswerCodes[slot], 2, 10, QChar(u'0'));
        // A number of three digits fails the size test, as a record has room for two. The decoder
        // reads just the last two characters, so a bare code can stand in for a whole record.
        if (code.size() == 2 && decodeCorrectAnswer(state, code) == QString::number(position))
            codes.append(code);
    }
    if (codes.isEmpty())
        return {};
    const QLatin1String tags(RecordTags);
    // `variant` must not be negative, as % turns it into an index. For level 3, shuffled, variant
    // 9 and two matching codes, the tag index is 9 % 7 = 2 ('j') and the code index 9 % 2 = 1,
    // giving "03######sj" and the second code.
    return QStringLiteral("%1######").arg(level, 2, 10, QChar(u'0')) + QChar(shuffle ? u's' : u'n') +
           tags[variant % tags.size()] + codes[variant % codes.size()];
}

} // namespace zenvara
