#include "CheckBank.h"

#include "game/questions/BankFile.h"
#include "ui/BankTextFit.h"

#include <QTextStream>

namespace zenvara {

int checkBank(const QString& path) {
    const BankFileContents bank = readBankFile(path);
    QTextStream out(stdout);
    out << path << '\n';
    if (!bank.problems.isEmpty()) {
        out << QStringLiteral("عدد الأخطاء: %1 / problems: %1").arg(bank.problems.size()) << '\n';
        for (const BankProblem& problem : bank.problems)
            out << '\n' << arabicDescription(problem) << '\n' << englishDescription(problem) << '\n';
        return 1;
    }
    out << QStringLiteral("لا أخطاء، عدد الأسئلة: %1 / no problems, questions: %1").arg(bank.questions.size())
        << '\n';
    const auto perLevel = questionsPerLevel(bank.questions);
    for (int level = 1; level <= LevelCount; ++level)
        out << QStringLiteral("المستوى %1 / level %1: %2").arg(level).arg(perLevel[level]) << '\n';
    // Texts the board would cut off: the bank can still be played.
    for (const BankProblem& warning : textsThatDoNotFit(bank.questions))
        out << '\n'
            << QStringLiteral("تنبيه: ") << arabicDescription(warning) << '\n'
            << QStringLiteral("warning: ") << englishDescription(warning) << '\n';
    return 0;
}

} // namespace zenvara
