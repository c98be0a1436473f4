#include "game/questions/BankProblem.h"

namespace zenvara {

QString columnLetters(int column) {
    QString letters;
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar(u'A' + (column - 1) % 26));
    return letters;
}

namespace {

// The problem's place, in the words of one language, before its text.
QString described(const BankProblem& problem, const QString& line, const QString& column,
                  const QString& text) {
    QString place;
    if (problem.line > 0)
        place = line.arg(problem.line);
    if (problem.column > 0)
        place += column.arg(problem.column).arg(columnLetters(problem.column));
    return place.isEmpty() ? text : place + QStringLiteral(": ") + text;
}

} // namespace

QString arabicDescription(const BankProblem& problem) {
    return described(problem, QStringLiteral("السطر %1"), QStringLiteral("، العمود %1 (%2)"), problem.arabic);
}

QString englishDescription(const BankProblem& problem) {
    return described(problem, QStringLiteral("line %1"), QStringLiteral(", column %1 (%2)"), problem.english);
}

} // namespace zenvara
