// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameState.h"
#include "game/questions/BankProblem.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <array>

namespace zenvara {

// A question as a teacher wrote it in one row of a bank file.
struct WrittenQuestion {
    int line = 0;
    int level = 0;
    QString question;
    std::array<QString, 4> answers;
    // The stored answer (1 to 4) that is correct.
    int correct = 0;
    // The answers keep the written order instead of being shuffled.
    bool keepOrder = false;
    // The columns of the question and of answers 1 to 4, to tell where a text stands.
    std::array<int, 5> textColumns{};
};

// A bank file read and checked: its good questions and every problem found.
// Only a bank without problems may be played.
struct BankFileContents {
    QList<WrittenQuestion> questions;
    QList<BankProblem> problems;
    // How the file was read, where it had to be guessed; the bank still plays.
    QList<BankProblem> notes;
};

// A question bank written in a spreadsheet: the first sheet of an .xlsx or
// .ods file, or the sheet saved as CSV (any encoding, separator and line end
// that CSV text reads in). The header row names the columns, in English or
// Arabic or both ("المستوى / level"), in any order; other columns are ignored:
//   level / المستوى                      1 to 15
//   question / السؤال                    the question's text
//   answer 1 to answer 4 / الإجابة 1 to 4  the four answers' texts
//   correct answer / الإجابة الصحيحة      the correct answer: 1 to 4, أ ب ج د or A B C D
//   keep order / ترتيب ثابت (optional)    yes/نعم keeps the written order; empty,
//                                         no/لا shuffles the answers
// Header names match regardless of case, spaces, Arabic vowel marks and the
// forms of alef, yaa and taa marbuta. Numbers may use Arabic-Indic digits.
// The bank holds 1 to 109 questions and every level at least one. Texts are
// kept exactly as written, spaces included; a text of spaces only is empty.
// A file of another kind (a picture, a document) gives one problem that says so.
BankFileContents parseBankFile(QByteArrayView bytes);
BankFileContents readBankFile(const QString& path);

// The number of questions of each level, 1 to 15.
Array1<int, LevelCount> questionsPerLevel(const QList<WrittenQuestion>& questions);

} // namespace zenvara
