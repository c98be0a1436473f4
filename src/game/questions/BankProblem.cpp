#include "game/questions/BankProblem.h"

namespace zenvara {

QString columnLetters(int column) {
    QString letters;
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar(u'A' + (column - 1) % 26));
    return letters;
}

QString arabicDescription(const BankProblem& problem) {
    QString place;
    if (problem.line > 0)
        place = QStringLiteral("السطر %1").arg(problem.line);
    if (problem.column > 0)
        place += QStringLiteral("، العمود %1 (%2)").arg(problem.column).arg(columnLetters(problem.column));
    return place.isEmpty() ? problem.arabic : place + QStringLiteral(": ") + problem.arabic;
}

QString englishDescription(const BankProblem& problem) {
    QString place;
    if (problem.line > 0)
        place = QStringLiteral("line %1").arg(problem.line);
    if (problem.column > 0)
        place += QStringLiteral(", column %1 (%2)").arg(problem.column).arg(columnLetters(problem.column));
    return place.isEmpty() ? problem.english : place + QStringLiteral(": ") + problem.english;
}

} // namespace zenvara
