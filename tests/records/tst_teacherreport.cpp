// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/ReportCsv.h"
#include "records/ReportFigures.h"
#include "records/ReportHtml.h"
#include "records/ResultsReader.h"
#include "records/ResultsStore.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace zenvara;

namespace {

// A game of the fixture: what the player chose at each level (0: walked
// away), the lifelines of one level, and the end (none: the game was cut off).
struct FixtureGame {
    QList<int> chosen;
    int lifelineLevel = 0;
    std::optional<GameEnd> end;
    QString amount;
};

const QString Awkward = QStringLiteral("<script>alert(1)</script> & \"quoted\", with a comma");

// The question of a level; its right answer is always A. Level 3's question
// and level 1's second answer are texts a careless report would break on.
AskedQuestion question(int level, int chosen, int pupil) {
    AskedQuestion q;
    q.level = level;
    q.question = level == 3 ? Awkward : QStringLiteral("سؤال المستوى %1").arg(level);
    q.answers = {QStringLiteral("صحيح %1").arg(level),
                 level == 1 ? QStringLiteral("=1+1") : QStringLiteral("خطأ ب"), QStringLiteral("خطأ ج"),
                 QStringLiteral("خطأ د")};
    q.correct = 1;
    q.chosen = chosen;
    q.milliseconds = level * 1000 + pupil * 500;
    return q;
}

void writePupil(const QString& file, const QString& account, int pupil, const QList<FixtureGame>& games) {
    int minute = 0;
    ResultsStore store(
        file, account, QStringLiteral("pc-%1").arg(pupil),
        [](const QString& message) { QFAIL(qPrintable(message)); },
        [&] { return QDateTime(QDate(2026, 3, 1 + pupil), QTime(9, 0)).addSecs(60 * minute++); });
    for (const FixtureGame& game : games) {
        store.gameStarted({QStringLiteral("built-in"), QStringLiteral("0123456789abcdef")});
        for (int level = 1; level <= game.chosen.size(); ++level) {
            AskedQuestion q = question(level, game.chosen[level - 1], pupil);
            if (level == game.lifelineLevel)
                q.friendCall = q.audiencePoll = true;
            store.questionAnswered(q);
        }
        if (game.end)
            store.gameEnded(*game.end, game.end == GameEnd::Won ? 15 : int(game.chosen.size()), game.amount);
    }
}

QList<int> allRight(int levels) {
    return QList<int>(levels, 1);
}

} // namespace

class TeacherReportTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void figuresMatchTheGames();
    void csvHasOneRowPerQuestion();
    void htmlShowsTheFiguresSafely();

private:
    QTemporaryDir dir_;
    ReadResults results_;
};

// Three pupils in a folder tree, one pupil's file copied twice, and a
// damaged file among them:
//   amal:   right, right, wrong (B) at 3 with the friend and poll at 2;
//           right, walked away at 2.
//   bassem: wrong (C) at 1; all fifteen right, friend and poll at 3.
//   <b>karim</b>: right at 1, then cut off at 2.
void TeacherReportTest::initTestCase() {
    QVERIFY(dir_.isValid());
    QDir(dir_.path()).mkpath(QStringLiteral("class/b"));
    writePupil(dir_.filePath(QStringLiteral("class/amal.sqlite")), QStringLiteral("amal"), 0,
               {{{1, 1, 2}, 2, GameEnd::WrongAnswer, QStringLiteral("لا شيء")},
                {{1, 0}, 0, GameEnd::WalkedAway, QStringLiteral("مائة جنيه")}});
    writePupil(dir_.filePath(QStringLiteral("class/b/bassem.sqlite")), QStringLiteral("bassem"), 1,
               {{{3}, 0, GameEnd::WrongAnswer, QStringLiteral("لا شيء")},
                {allRight(15), 3, GameEnd::Won, QStringLiteral("مـلـيــون جنيه")}});
    writePupil(dir_.filePath(QStringLiteral("class/b/karim.sqlite")), QStringLiteral("<b>karim</b>"), 2,
               {{{1}, 0, std::nullopt, QString()}});
    QVERIFY(QFile::copy(dir_.filePath(QStringLiteral("class/amal.sqlite")),
                        dir_.filePath(QStringLiteral("class/b/amal-copy.sqlite"))));
    QFile damaged(dir_.filePath(QStringLiteral("class/broken.sqlite")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(8192, 'x'));
    damaged.close();
    results_ = readResults({dir_.filePath(QStringLiteral("class"))});
}

void TeacherReportTest::figuresMatchTheGames() {
    QCOMPARE(results_.skipped.size(), 1);
    QVERIFY(results_.skipped.first().contains(QStringLiteral("broken.sqlite")));
    QCOMPARE(results_.games.size(), 5); // the copy counts once

    const ReportFigures f = reportFigures(results_.games);
    QCOMPARE(f.games, 5);
    QCOMPARE(f.pupils.size(), 3);
    struct Pupil {
        const char* account;
        int games, best;
        double mean;
        int lifelines;
        QList<int> progress;
    } expected[] = {{"<b>karim</b>", 1, 1, 1.0, 0, {1}},
                    {"amal", 2, 2, 1.5, 2, {2, 1}},
                    {"bassem", 2, 15, 7.5, 2, {0, 15}}};
    for (int i = 0; i < 3; ++i) {
        const PupilFigures& p = f.pupils[i];
        QCOMPARE(p.account, QString::fromUtf8(expected[i].account));
        QCOMPARE(p.games, expected[i].games);
        QCOMPARE(p.bestLevel, expected[i].best);
        QCOMPARE(p.meanLevel, expected[i].mean);
        QCOMPARE(p.lifelinesUsed, expected[i].lifelines);
        QCOMPARE(p.progress, expected[i].progress);
    }

    // Hardest first: level 3 (1 of 2 right), level 1 (4 of 5), then the
    // questions everyone got right, the most asked first.
    QCOMPARE(f.questions.size(), 15);
    QCOMPARE(f.questions[0].question, Awkward);
    QCOMPARE(f.questions[0].asked, 2);
    QCOMPARE(f.questions[0].shareRight(), 0.5);
    QCOMPARE(f.questions[0].mostChosenWrong, QStringLiteral("خطأ ب"));
    QCOMPARE(f.questions[1].level, 1);
    QCOMPARE(f.questions[1].asked, 5);
    QCOMPARE(f.questions[1].answered, 5);
    QCOMPARE(f.questions[1].shareRight(), 0.8);
    QCOMPARE(f.questions[1].mostChosenWrong, QStringLiteral("خطأ ج"));
    QCOMPARE(f.questions[1].mostChosenWrongCount, 1);
    // (1000 + 1000 + 1500 + 1500 + 2000) ms over five answers.
    QCOMPARE(f.questions[1].meanSeconds, 1.4);
    QCOMPARE(f.questions[2].level, 2);
    QCOMPARE(f.questions[2].asked, 3); // walked away from once
    QCOMPARE(f.questions[2].answered, 2);
    QCOMPARE(f.questions[2].shareRight(), 1.0);
    for (int i = 3; i < 15; ++i)
        QCOMPARE(f.questions[i].asked, 1);

    // Where the games ended: wrong at 3 and 1, walked away at 2, won at 15,
    // cut off during question 2.
    std::array<std::array<int, 5>, 16> ends{};
    ends[3][0] = ends[1][0] = ends[2][1] = ends[15][2] = ends[2][4] = 1;
    QCOMPARE(f.endLevels, ends);
}

void TeacherReportTest::csvHasOneRowPerQuestion() {
    const QByteArray bytes = resultsCsv(results_.games);
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"
                             "account,"));
    const QString csv = QString::fromUtf8(bytes);
    QStringList rows = csv.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    rows.removeFirst();
    QCOMPARE(rows.size(), 3 + 2 + 1 + 15 + 1);
    // amal's first game, in order, with the quoted awkward question and the
    // formula-looking answer made harmless.
    const QString amal = rows.filter(QStringLiteral("amal,pc-0,")).join(u'\n');
    QVERIFY2(amal.contains(
                 QStringLiteral(",1,سؤال المستوى 1,صحيح 1,'=1+1,خطأ ج,خطأ د,A,A,1,1.0,0,0,0,wrong-answer,")),
             qPrintable(amal));
    QVERIFY2(amal.contains(
                 QStringLiteral(",2,سؤال المستوى 2,صحيح 2,خطأ ب,خطأ ج,خطأ د,A,A,1,2.0,0,1,1,wrong-answer,")),
             qPrintable(amal));
    QVERIFY2(amal.contains(QStringLiteral(
                 ",3,\"<script>alert(1)</script> & \"\"quoted\"\", with a comma\",صحيح 3,خطأ ب,"
                 "خطأ ج,خطأ د,A,B,0,3.0,0,0,0,wrong-answer,")),
             qPrintable(amal));
    // The question walked away from has no answer and no verdict.
    QVERIFY2(amal.contains(
                 QStringLiteral(",2,سؤال المستوى 2,صحيح 2,خطأ ب,خطأ ج,خطأ د,A,,,2.0,0,0,0,walked-away,")),
             qPrintable(amal));
    QCOMPARE(rows.filter(QStringLiteral(",cut-off,")).size(), 1);
    QCOMPARE(rows.filter(QStringLiteral(",won,")).size(), 15);
}

void TeacherReportTest::htmlShowsTheFiguresSafely() {
    const QString html = QString::fromUtf8(reportHtml(reportFigures(results_.games), results_.skipped));
    QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>\n<html dir=\"rtl\" lang=\"ar\">")));
    // Self-contained: nothing is fetched, nothing runs.
    for (const char* outside : {"http:", "https:", "src=", "href=", "@import", "url(", "<script"})
        QVERIFY2(!html.contains(QLatin1String(outside), Qt::CaseInsensitive), outside);
    QVERIFY(html.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;quoted&quot;")));
    QVERIFY(!html.contains(QStringLiteral("<b>karim")));

    QVERIFY(html.contains(QStringLiteral("<b id=\"games\">5</b>")));
    QVERIFY(html.contains(QStringLiteral("<b id=\"pupils\">3</b>")));
    QVERIFY(html.contains(QStringLiteral("broken.sqlite")));
    const auto pupilRow = [](const QString& name, int games, int best, const QString& mean, int lifelines) {
        return QStringLiteral(
                   "<tr class=\"pupil\"><td>%1</td><td class=\"num\">%2</td><td class=\"num\">%3</td>"
                   "<td class=\"num\">%4</td><td class=\"num\">%5</td>")
            .arg(name)
            .arg(games)
            .arg(best)
            .arg(mean)
            .arg(lifelines);
    };
    QVERIFY(
        html.contains(pupilRow(QStringLiteral("&lt;b&gt;karim&lt;/b&gt;"), 1, 1, QStringLiteral("1.0"), 0)));
    QVERIFY(html.contains(pupilRow(QStringLiteral("amal"), 2, 2, QStringLiteral("1.5"), 2)));
    QVERIFY(html.contains(pupilRow(QStringLiteral("bassem"), 2, 15, QStringLiteral("7.5"), 2)));

    // The question rows, hardest first, with their share right.
    const QRegularExpression row(
        QStringLiteral("<tr class=\"question\"><td class=\"num\">(\\d+)</td><td>([^<]*)</td>"
                       "<td class=\"num\">(\\d+)</td><td class=\"num\">(\\d+)</td>"
                       "<td class=\"num\">([^<]*)</td>"));
    QStringList shares;
    for (auto match = row.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        shares.append(m.captured(3) + u':' + m.captured(4) + u':' + m.captured(5));
    }
    QCOMPARE(shares.size(), 15);
    QCOMPARE(shares.mid(0, 4), (QStringList{"3:2:50%", "1:5:80%", "2:3:100%", "4:1:100%"}));

    // Three charts: the levels games ended at (15 columns), the share right
    // of each question (one bar each), and one progress line per pupil.
    QCOMPARE(html.count(QStringLiteral("<svg id=\"end-levels\"")), 1);
    QCOMPARE(html.count(QStringLiteral("<svg id=\"share-right\"")), 1);
    QCOMPARE(html.count(QStringLiteral("<svg class=\"progress\"")), 3);
    QCOMPARE(html.count(QStringLiteral("fill=\"#ece9f6\"")), 15);
}

QTEST_GUILESS_MAIN(TeacherReportTest)
#include "tst_teacherreport.moc"
