// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/ReportFigures.h"

#include <QHash>
#include <QMap>
#include <algorithm>

namespace zenvara {

namespace {

// Turns the played games into the report's figures by counting first and deriving afterwards. One
// pass over the games adds to running counts for each account and each question text; closing
// passes then work out the averages, pick the most chosen wrong answer and sort the questions. The
// tally holds what is needed only while counting: the total answering time and a count for each
// wrong answer. Questions with equal texts are counted as one, whatever their bank or level.
struct QuestionTally {
    QuestionFigures figures;
    qint64 milliseconds = 0;
    QHash<QString, int> wrongAnswers;
};

} // namespace

ReportFigures reportFigures(const QList<PlayedGame>& games) {
    ReportFigures report;
    report.games = int(games.size());
    QMap<QString, PupilFigures> pupils;
    QHash<QString, QuestionTally> questions;
    // The hash has no dependable order, so this list keeps the order of first asking, which later
    // settles ties in the sort.
    QStringList questionOrder;
    for (const PlayedGame& game : games) {
        PupilFigures& pupil = pupils[game.account];
        pupil.account = game.account;
        ++pupil.games;
        const int reached = game.levelReached();
        pupil.bestLevel = std::max(pupil.bestLevel, reached);
        pupil.lifelinesUsed += game.lifelinesUsed();
        pupil.progress.append(reached);
        // A game cut off ended at the question after its last recorded one.
        const int endLevel = std::clamp(game.end ? game.endLevel : int(game.questions.size()) + 1, 1, 15);
        // The row is the level, the column the kind of end, with 4 for a game cut off. A game cut
        // off after 6 questions counts at level 7; after 15 the clamp holds it at 15, within the
        // array.
        ++report.endLevels[size_t(endLevel)][game.end ? size_t(*game.end) : 4];

        for (const AskedQuestion& q : game.questions) {
            auto tally = questions.find(q.question);
            if (tally == questions.end()) {
                tally = questions.insert(q.question, {});
                tally->figures.question = q.question;
                questionOrder.append(q.question);
            }
            QuestionFigures& f = tally->figures;
            // The last game in the list wins, so "most recently" relies on the games coming oldest
            // first.
            f.level = q.level;
            ++f.asked;
            // Walked away from: counted as asked, but kept out of the answers and their time.
            if (q.chosen == 0)
                continue;
            ++f.answered;
            tally->milliseconds += q.milliseconds;
            // Wrong answers are counted by text rather than position, so the same answer adds up
            // even where it stood under another letter.
            if (q.chosen == q.correct)
                ++f.right;
            else if (q.chosen >= 1 && q.chosen <= 4)
                ++tally->wrongAnswers[q.answers[size_t(q.chosen - 1)]];
        }
    }
    // QMap iterates by key, which puts the pupils in order of account name.
    for (PupilFigures& pupil : pupils) {
        double sum = 0;
        for (int level : std::as_const(pupil.progress))
            sum += level;
        // Levels 5, 8 and 11 give 24 / 3 = 8.
        pupil.meanLevel = pupil.progress.isEmpty() ? 0 : sum / double(pupil.progress.size());
        report.pupils.append(pupil);
    }
    for (const QString& text : std::as_const(questionOrder)) {
        QuestionTally& tally = questions[text];
        QuestionFigures& f = tally.figures;
        f.meanSeconds = f.answered == 0 ? 0 : double(tally.milliseconds) / 1000.0 / f.answered;
        // The most chosen wrong answer; a tie goes to the answer first in
        // text order, so the report is the same from run to run.
        for (auto wrong = tally.wrongAnswers.cbegin(); wrong != tally.wrongAnswers.cend(); ++wrong) {
            // The count starts at 0, so the first entry is taken. With Cairo and Aden chosen 3
            // times each, Aden wins whichever the hash yields first.
            if (wrong.value() > f.mostChosenWrongCount ||
                (wrong.value() == f.mostChosenWrongCount && wrong.key() < f.mostChosenWrong)) {
                f.mostChosenWrong = wrong.key();
                f.mostChosenWrongCount = wrong.value();
            }
        }
        report.questions.append(f);
    }
    // Stable, so questions equal in both share and count keep the order in which they were first
    // asked.
    std::stable_sort(report.questions.begin(), report.questions.end(),
                     [](const QuestionFigures& a, const QuestionFigures& b) {
                         // A question nobody answered has a share of 0 and so sorts among the
                         // hardest.
                         if (a.shareRight() != b.shareRight())
                             return a.shareRight() < b.shareRight();
                         return a.asked > b.asked;
                     });
    return report;
}

} // namespace zenvara
