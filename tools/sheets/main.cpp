// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the bank templates of examples/ (bank-template.xlsx and
// bank-template.ods): the header row in Arabic and English, the built-in
// question of each level as the example row, and a second sheet with a note
// on the columns. Only the first sheet is the bank.
//   zenvara_bank_templates examples
#include "SheetWriter.h"
#include "game/GameState.h"
#include "game/Tables.h"
#include "game/questions/QuestionBank.h"
#include "game/questions/QuestionRecord.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>

using namespace zenvara;

namespace {

// The example rows are read back from a local GameState, so the two calls that fill it must come
// before the loop. The columns of each row follow the order of the eight header cells.
QList<sheets::Sheet> templateSheets() {
    GameState state;
    Fill_Fixed_Tables(state);
    Questions(state);
    sheets::Sheet bank{
        QStringLiteral("الأسئلة questions"),
        {{QStringLiteral("المستوى / level"), QStringLiteral("السؤال / question"),
          QStringLiteral("الإجابة 1 / answer 1"), QStringLiteral("الإجابة 2 / answer 2"),
          QStringLiteral("الإجابة 3 / answer 3"), QStringLiteral("الإجابة 4 / answer 4"),
          QStringLiteral("الإجابة الصحيحة / correct answer"), QStringLiteral("ترتيب ثابت / keep order")}}};
    // The correct answer written in each of its three notations in turn.
    const QStringList notations[] = {{"1", "2", "3", "4"}, {"أ", "ب", "ج", "د"}, {"A", "B", "C", "D"}};
    // Records and their question and answer texts are numbered from 1, so the count itself is
    // included.
    for (int r = 1; r <= state.QuestionCount; ++r) {
        const QString& record = state.QuestionRecords[r];
        // A position from 1 to 4; it must stay in that range, since one less than it indexes a
        // list of four notations.
        const int correct = decodeCorrectAnswer(state, record).toInt();
        // The notation changes with each row: row 5 gives (5 - 1) % 3 = 1, the Arabic letters, so
        // a correct answer of 3 is written as ج. The last cell is the reverse of shufflesAnswers,
        // because its column asks whether to keep the order: a shuffled question gets لا.
        bank.rows.append({QString::number(recordLevel(record)), state.BankQuestion[r].trimmed(),
                          state.BankA[r].trimmed(), state.BankB[r].trimmed(), state.BankC[r].trimmed(),
                          state.BankD[r].trimmed(), notations[(r - 1) % 3][correct - 1],
                          shufflesAnswers(record) ? QStringLiteral("لا") : QStringLiteral("نعم")});
    }
    // The limits in these notes are plain text, not taken from the tables, so a changed limit must
    // be edited here in both languages.
    sheets::Sheet note{
        QStringLiteral("ملاحظات notes"),
        {{QStringLiteral("العمود"), QStringLiteral("ما يُكتب فيه"), QStringLiteral("column"),
          QStringLiteral("what it holds")},
         {QStringLiteral("المستوى"), QStringLiteral("من 1 إلى 15؛ لكل مستوى سؤال واحد على الأقل"),
          QStringLiteral("level"), QStringLiteral("1 to 15; every level needs at least one question")},
         {QStringLiteral("السؤال والإجابات 1 إلى 4"), QStringLiteral("نصوص غير فارغة، والإجابات مختلفة"),
          QStringLiteral("question, answer 1 to 4"),
          QStringLiteral("texts, not empty; the answers all different")},
         {QStringLiteral("الإجابة الصحيحة"), QStringLiteral("1 إلى 4، أو أ ب ج د، أو A B C D"),
          QStringLiteral("correct answer"), QStringLiteral("1 to 4, or أ ب ج د, or A B C D")},
         {QStringLiteral("ترتيب ثابت"), QStringLiteral("نعم تُبقي ترتيب الإجابات؛ لا أو فارغة تخلطها"),
          QStringLiteral("keep order"),
          QStringLiteral("yes keeps the answers' order; no or empty shuffles them")},
         {QStringLiteral("الأسئلة"), QStringLiteral("من 15 إلى 109 أسئلة؛ تُقرأ الورقة الأولى وحدها"),
          QStringLiteral("questions"), QStringLiteral("15 to 109 questions; only the first sheet is read")}}};
    // The bank must stay first, as only the first sheet is read.
    return {bank, note};
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves an existing template as it was.
bool save(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // A short write counts as failure and skips the commit.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s EXAMPLES_FOLDER\n", argv[0]);
        return 2;
    }
    // The folder must already exist, as QSaveFile does not create it.
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QList<sheets::Sheet> sheets = templateSheets();
    // If the .xlsx file fails, the .ods file is not attempted; if only the second fails, the first
    // stays written.
    const bool saved =
        save(folder + QStringLiteral("/bank-template.xlsx"),
             sheets::zipArchive(sheets::xlsxMembers(sheets))) &&
        save(folder + QStringLiteral("/bank-template.ods"), sheets::zipArchive(sheets::odsMembers(sheets)));
    return saved ? 0 : 1;
}
