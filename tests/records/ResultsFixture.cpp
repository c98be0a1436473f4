// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A class's results for the report's benchmark and the browser check:
// PUPILS results files in a folder, each with GAMES games of the built-in
// bank's questions, played over several weeks by pupils who get better.
#include "ResultsFixture.h"

#include "game/GameState.h"
#include "game/Tables.h"
#include "game/questions/QuestionBank.h"
#include "game/questions/QuestionRecord.h"
#include "records/ResultsStore.h"

#include <QDir>
#include <QRandomGenerator>
#include <cstdio>

namespace zenvara {

// Builds one results file per pupil by driving a ResultsStore as a running game would:
// gameStarted, then questionAnswered for each question, then one gameEnded. The built-in bank is
// loaded once and its record numbers are sorted by level, so each question is a random pick from
// its level's list. All pupils draw from one generator with a fixed seed, so the same arguments
// give the same games, and one more or one fewer draw shifts everything after it. The store takes
// its time from a simulated minute counter, not from the real clock.
void writeClassResults(const QString& path, int pupils, int games) {
    const QDir folder(path);
    folder.mkpath(QStringLiteral("."));

    GameState bank;
    Fill_Fixed_Tables(bank);
    Questions(bank);
    // Sixteen lists so that levels 1 to 15 index directly; recordLevel's result must stay within 0
    // to 15. Records count from 1.
    QList<QList<int>> byLevel(16);
    for (int i = 1; i <= bank.QuestionCount; ++i)
        byLevel[recordLevel(bank.QuestionRecords[i])].append(i);

    QRandomGenerator random(2026);
    const QStringList names = {"أمل",  "باسم", "جنى",    "داليا", "هشام", "وفاء", "زياد",
                               "حنان", "طارق", "ياسمين", "كريم",  "ليلى", "مازن", "نور",
                               "سلمى", "عمر",  "فرح",    "صالح",  "قمر",  "رامي"};
    for (int p = 0; p < pupils; ++p) {
        // Names repeat after twenty pupils, so later ones get their number appended: pupil 20 is
        // the first name followed by 20.
        const QString account = names[p % names.size()] + (p < names.size() ? QString() : QString::number(p));
        // Captured by reference in the store's clock below, so each change moves the time the
        // store sees; it must be declared before the store to outlive it.
        qint64 minute = 0;
        ResultsStore store(
            folder.filePath(QStringLiteral("pupil%1@school-pc%2.sqlite").arg(p).arg(p % 8)), account,
            QStringLiteral("school-pc%1").arg(p % 8),
            [](const QString& message) { std::fprintf(stderr, "%s\n", qPrintable(message)); },
            [&] { return QDateTime(QDate(2026, 2, 1), QTime(8, 0), Qt::UTC).addSecs(60 * minute); });
        const double skill = 0.55 + 0.4 * random.generateDouble();
        for (int g = 0; g < games; ++g) {
            // One game a day, pupils seven minutes apart: game 2 of pupil 3 starts at minute 2901,
            // which is 3 February, 08:21 UTC.
            minute = qint64(g) * 24 * 60 + p * 7;
            store.gameStarted({QStringLiteral("built-in"), QStringLiteral("5f1c0de2a7b94e31")});
            // The pupil learns: each game a little more likely to be right.
            const double chance = std::min(0.97, skill + 0.3 * g / std::max(1, games));
            int level = 1;
            for (; level <= 15; ++level) {
                const QList<int>& records = byLevel[level];
                const int record = records[int(random.bounded(records.size()))];
                AskedQuestion q;
                q.level = level;
                q.question = bank.BankQuestion[record];
                q.answers = {bank.BankA[record], bank.BankB[record], bank.BankC[record], bank.BankD[record]};
                q.correct = decodeCorrectAnswer(bank, bank.QuestionRecords[record]).toInt();
                q.milliseconds = 2000 + random.bounded(25000);
                q.fiftyFifty = random.bounded(12) == 0;
                q.friendCall = random.bounded(15) == 0;
                q.audiencePoll = random.bounded(15) == 0;
                const bool walks = level > 5 && random.bounded(20) == 0;
                // Harder levels cost two points each: a chance of 0.75 becomes 0.55 at level 10.
                const bool right = random.generateDouble() < chance - 0.02 * level;
                // 0 means no answer was given. A wrong choice is the next answer, wrapping round:
                // 2 gives 3 and 4 gives 1, so it stays within 1 to 4.
                q.chosen = walks ? 0 : right ? q.correct : q.correct % 4 + 1;
                minute += 1;
                store.questionAnswered(q);
                if (walks) {
                    // Walking away pays for the last level passed, hence level - 1.
                    store.gameEnded(GameEnd::WalkedAway, level, bank.PrizeNames[level - 1]);
                    break;
                }
                if (!right) {
                    store.gameEnded(GameEnd::WrongAnswer, level,
                                    level < 6     ? QStringLiteral("لا شيء")
                                    : level <= 10 ? QStringLiteral("الف جنيه")
                                                  : QStringLiteral("32 الف جنيه"));
                    break;
                }
            }
            // Only a loop that ran out without a break leaves level at 16.
            if (level > 15)
                store.gameEnded(GameEnd::Won, 15, bank.PrizeNames[15]);
        }
    }
}

} // namespace zenvara
