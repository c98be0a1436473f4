#pragma once

#include <QString>

namespace zenvara {

// One problem found in a question bank file, said in Arabic and in English.
// `line` counts the file's lines from 1 (the header is line 1) and `column`
// the fields of a row from 1, as a spreadsheet counts them; 0 means the
// problem concerns the whole file or the whole row.
struct BankProblem {
    int line = 0;
    int column = 0;
    QString arabic;
    QString english;
};

// The spreadsheet's name of a column: 1 is "A", 26 "Z", 27 "AA".
QString columnLetters(int column);

// The problem with its place, in one language each: "line 4, column 2 (B): ...".
QString arabicDescription(const BankProblem& problem);
QString englishDescription(const BankProblem& problem);

} // namespace zenvara
