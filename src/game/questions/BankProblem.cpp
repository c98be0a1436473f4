// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/questions/BankProblem.h"

#include <array>

namespace zenvara {

// Turns a bank problem into text in Arabic or English. Each description function passes its own
// word templates and its own language's message to one shared routine, which picks the template
// from the problem's line, column and inSheet flag and puts the place before the message. The
// headings come from a table indexed by the problem's kind.
QString columnLetters(int column) {
    QString letters;
    // Letters come out last first, hence the prepend. There is no zero digit, so 1 is subtracted
    // before each step: 28 gives B, then (28 - 1) / 26 = 1 gives A, making "AB".
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar(u'A' + (column - 1) % 26));
    return letters;
}

namespace {

struct Heading {
    const char16_t* arabic;
    const char16_t* english;
};

// The rows must stand in the order of BankProblemKind, because the enum value is the index.
constexpr std::array<Heading, BankProblemKindCount> Headings{{
    {u"الملف", u"the file"},
    {u"كتابة النص", u"how the text is written"},
    {u"سطر العناوين", u"the header row"},
    {u"المستويات وعدد الأسئلة", u"levels and the number of questions"},
    {u"نصوص الأسئلة والإجابات", u"question and answer texts"},
    {u"الإجابة الصحيحة", u"the correct answer"},
    {u"ترتيب ثابت", u"keep order"},
}};

// The problem's place, in the words of one language, before its text.
struct PlaceWords {
    QString line;   // "line %1"
    QString column; // ", column %1 (%2)"
    QString row;    // "row %1"
    QString cell;   // "cell %1%2"
};

QString described(const BankProblem& problem, const PlaceWords& words, const QString& text) {
    QString place;
    if (problem.inSheet && problem.line > 0 && problem.column > 0)
        place = words.cell.arg(columnLetters(problem.column)).arg(problem.line);
    else if (problem.inSheet && problem.line > 0)
        place = words.row.arg(problem.line);
    else if (problem.line > 0)
        place = words.line.arg(problem.line);
    if (!problem.inSheet && problem.column > 0)
        place += words.column.arg(problem.column).arg(columnLetters(problem.column));
    // The message is joined on rather than passed through arg(), so a "%1" inside it stays as it
    // is.
    return place.isEmpty() ? text : place + QStringLiteral(": ") + text;
}

} // namespace

QString arabicHeading(BankProblemKind kind) {
    return QString::fromUtf16(Headings[int(kind)].arabic);
}

QString englishHeading(BankProblemKind kind) {
    return QString::fromUtf16(Headings[int(kind)].english);
}

QString arabicDescription(const BankProblem& problem) {
    static const PlaceWords words{QStringLiteral("السطر %1"), QStringLiteral("، العمود %1 (%2)"),
                                  QStringLiteral("الصف %1"), QStringLiteral("الخلية %1%2")};
    return described(problem, words, problem.arabic);
}

QString englishDescription(const BankProblem& problem) {
    static const PlaceWords words{QStringLiteral("line %1"), QStringLiteral(", column %1 (%2)"),
                                  QStringLiteral("row %1"), QStringLiteral("cell %1%2")};
    return described(problem, words, problem.english);
}

} // namespace zenvara
