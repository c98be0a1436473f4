// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CheckBank.h"

#include "game/questions/BankFile.h"
#include "ui/BankTextFit.h"

#include <QTextStream>

namespace zenvara {
namespace {

// The one-line verdict the check opens with.
QString verdict(const BankFileContents& bank) {
    // A single problem is enough to rule the bank out; notes play no part in the verdict.
    if (!bank.problems.isEmpty())
        return QStringLiteral("لا يمكن اللعب بهذا الملف: عدد الأخطاء %1 / the bank cannot be played: %1 %2")
            .arg(bank.problems.size())
            .arg(bank.problems.size() == 1 ? QStringLiteral("problem") : QStringLiteral("problems"));
    // Indexed by the level itself, so the loop starts at 1 and not at 0.
    const auto perLevel = questionsPerLevel(bank.questions);
    QStringList counts;
    for (int level = 1; level <= LevelCount; ++level)
        counts.append(QString::number(perLevel[level]));
    // Each marker stands in both languages, and one arg() call fills every place where its number
    // occurs, so the total and the list are given once each.
    return QStringLiteral("الملف صالح للعب: %1 سؤالا (لكل مستوى من 1 إلى 15: %2) / the bank is good: %1 "
                          "questions (levels 1 to 15: %2)")
        .arg(bank.questions.size())
        .arg(counts.join(u' '));
}

void printTwice(QTextStream& out, const QString& arabicPrefix, const QString& englishPrefix,
                const BankProblem& problem) {
    out << arabicPrefix << arabicDescription(problem) << '\n'
        << englishPrefix << englishDescription(problem) << '\n';
}

} // namespace

int checkBank(const QString& name, const QString& readFrom) {
    // Only `readFrom` is opened; `name` is just printed, since the path that leads to the file may
    // mean nothing to the player.
    const BankFileContents bank = readBankFile(readFrom);
    QTextStream out(stdout);
    out << verdict(bank) << '\n' << name << '\n';
    for (const BankProblem& note : bank.notes)
        printTwice(out, QStringLiteral("ملاحظة: "), QStringLiteral("note: "), note);
    if (!bank.problems.isEmpty()) {
        // Grouped by kind, so a fault that repeats on every row reads as one cause.
        for (int k = 0; k < BankProblemKindCount; ++k) {
            // The kinds are walked by number, from 0 up to BankProblemKindCount. A kind outside
            // that range would still count in the verdict but be listed under no heading.
            const auto kind = BankProblemKind(k);
            // Counted before anything is printed, because the heading carries the number and a
            // kind without problems gets no heading.
            const auto count = std::count_if(bank.problems.begin(), bank.problems.end(),
                                             [kind](const BankProblem& p) { return p.kind == kind; });
            if (count == 0)
                continue;
            out << '\n'
                << QStringLiteral("== %1 / %2 (%3)").arg(arabicHeading(kind), englishHeading(kind)).arg(count)
                << '\n';
            for (const BankProblem& problem : bank.problems)
                if (problem.kind == kind)
                    printTwice(out, QString(), QString(), problem);
        }
        // The notes are already out by now; the table of levels and the warnings are printed only
        // for a bank without problems.
        return 1;
    }
    out << '\n';
    const auto perLevel = questionsPerLevel(bank.questions);
    for (int level = 1; level <= LevelCount; ++level)
        out << QStringLiteral("المستوى %1 / level %1: %2").arg(level).arg(perLevel[level]) << '\n';
    // Texts the board would cut off: the bank can still be played.
    for (const BankProblem& warning : textsThatDoNotFit(bank.questions))
        printTwice(out, QStringLiteral("تنبيه: "), QStringLiteral("warning: "), warning);
    // Notes and warnings leave the exit code at 0.
    return 0;
}

} // namespace zenvara
