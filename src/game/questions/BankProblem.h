// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zenvara {

// What a problem of a bank file is about; the bank check lists problems
// grouped by it, in this order.
enum class BankProblemKind {
    File,          // not a bank file at all, or not readable
    Text,          // how the text is written: encoding, quotes, rows
    Header,        // the header row's columns
    Level,         // levels, and the number of questions
    Wording,       // empty or repeated question and answer texts
    CorrectAnswer, // the correct answer's column
    KeepOrder,     // the keep-order column
};
constexpr int BankProblemKindCount = 7;

// The kind's heading, in Arabic and in English.
QString arabicHeading(BankProblemKind kind);
QString englishHeading(BankProblemKind kind);

// One problem found in a question bank file, said in Arabic and in English.
// `line` counts the file's lines from 1 (the header is line 1) and `column`
// the fields of a row from 1, as a spreadsheet counts them; 0 means the
// problem concerns the whole file or the whole row. In a spreadsheet `line`
// is the sheet's row, and the place is said as a cell: "C7".
struct BankProblem {
    int line = 0;
    int column = 0;
    QString arabic;
    QString english;
    BankProblemKind kind = BankProblemKind::File;
    bool inSheet = false;
};

// The spreadsheet's name of a column: 1 is "A", 26 "Z", 27 "AA".
QString columnLetters(int column);

// The problem with its place, in one language each: "line 4, column 2 (B): ..."
// for a text file, "cell B4: ..." for a spreadsheet.
QString arabicDescription(const BankProblem& problem);
QString englishDescription(const BankProblem& problem);

} // namespace zenvara
