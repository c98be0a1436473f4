// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/ResultsReader.h"
#include "records/ResultsStore.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <QTest>

using namespace zenvara;
using namespace zenvara::test;

using Move = ScriptedPlayer::Move;

namespace {

// One game as the test saw it on the board.
struct SeenQuestion {
    int level = 0;
    QString question;
    std::array<QString, 4> answers;
    qint64 shownAt = -1, answeredAt = -1;
};

// A script: games separated by '|', each a list of questions separated by
// spaces. A question is the lifelines clicked on it ('5' fifty-fifty, 'f' the
// friend, 'p' the audience) followed by what the player does: 'c' answers
// right, 'w' wrong, 'q' walks away, 'x' closes the program. A '.' before the
// move makes the player think for a while first.
struct Script {
    QList<QStringList> games;

    explicit Script(const QString& text) {
        for (const QString& game : text.split(u'|'))
            games.append(game.split(u' ', Qt::SkipEmptyParts));
    }
};

} // namespace

class GameRecordingTest : public QObject {
    Q_OBJECT
private slots:
    void recordedIsWhatHappened_data();
    void recordedIsWhatHappened();
};

void GameRecordingTest::recordedIsWhatHappened_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("ends");    // per game: end name and level
    QTest::addColumn<QStringList>("amounts"); // per game

    QTest::newRow("wrong at once") << "w" << QStringList{"wrong-answer 1"} << QStringList{"لا شيء"};
    QTest::newRow("walk away at 3 after the friend and the poll")
        << "c c fp.q" << QStringList{"walked-away 3"} << QStringList{"200 جنيه"};
    QTest::newRow("fifty-fifty at 6, wrong at 9")
        << "c c c .c c 5c c c w" << QStringList{"wrong-answer 9"} << QStringList{"الف جنيه"};
    QTest::newRow("won with every lifeline")
        << "c c 5c c c f.c c c p.c c c c c c c" << QStringList{"won 15"} << QStringList{"مـلـيــون جنيه"};
    QTest::newRow("closed mid-game at 4") << "c c c x" << QStringList{"program-closed 4"} << QStringList{""};
    QTest::newRow("three games: lost, walked away, closed")
        << "c w | c .q | f.c x" << QStringList{"wrong-answer 2", "walked-away 2", "program-closed 2"}
        << QStringList{"لا شيء", "مائة جنيه", ""};
}

// Whole games on the virtual platform, recorded into a real results file
// and read back: every question the board showed, the answer clicked, the
// lifelines clicked, the time taken on the virtual clock, and each game's
// end and amount.
void GameRecordingTest::recordedIsWhatHappened() {
    QFETCH(QString, script);
    QFETCH(QStringList, ends);
    QFETCH(QStringList, amounts);
    const Script plan(script);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("results.sqlite"));
    QStringList told;
    {
        ResultsStore store(file, QStringLiteral("amal"), QStringLiteral("pc-1"),
                           [&](const QString& message) { told.append(message); });
        GameFixture f;
        f.game->recordTo(store);
        ScriptedPlayer player(f);
        for (int i = 1; i < plan.games.size(); ++i)
            player.playAgain.append(true);

        QList<QList<SeenQuestion>> seen;
        QList<QList<int>> chosen;
        int game = -1, step = 0;
        bool newQuestion = true;
        player.onQuestion = [&](int level) {
            if (newQuestion) {
                // Every game opens with question 1.
                if (level == 1) {
                    ++game;
                    seen.append(QList<SeenQuestion>());
                    chosen.append(QList<int>());
                }
                newQuestion = false;
                step = 0;
                SeenQuestion q;
                q.level = level;
                q.question = f[Control::LblQuestion].text;
                for (int i = 0; i < 4; ++i)
                    q.answers[size_t(i)] = f[answerLabel(i + 1)].text;
                q.shownAt = f.platform.now();
                seen[game].append(q);
            }
            const QString token = plan.games[game].value(level - 1);
            const QChar move = token.at(step < token.size() ? step : token.size() - 1);
            ++step;
            seen[game].last().answeredAt = f.platform.now();
            switch (move.unicode()) {
            case u'5':
                return Move::FiftyFifty;
            case u'f':
                return Move::CallFriend;
            case u'p':
                return Move::AskAudience;
            case u'.':
                // Think until the clock has moved on by a few seconds.
                step -= f.platform.now() - seen[game].last().shownAt < 4000 ? 1 : 0;
                return Move::Wait;
            case u'w':
                newQuestion = true;
                chosen[game].append(-1);
                return Move::Wrong;
            case u'q':
                newQuestion = true;
                chosen[game].append(0);
                return Move::WalkAway;
            case u'x':
                f.game->click(Control::mexit);
                return Move::Wait;
            default:
                newQuestion = true;
                chosen[game].append(f.state.CorrectAnswer.toInt());
                return Move::Correct;
            }
        };
        f.platform.setPlayer([&] { return player(); });
        f.game->Load();
        QVERIFY(f.platform.ended());
        QCOMPARE(seen.size(), plan.games.size());

        const ReadResults results = readResults({file});
        QVERIFY2(results.skipped.isEmpty(), qPrintable(results.skipped.join(u'\n')));
        QCOMPARE(results.games.size(), plan.games.size());
        for (int g = 0; g < plan.games.size(); ++g) {
            const PlayedGame& recorded = results.games[g];
            QCOMPARE(recorded.account, QStringLiteral("amal"));
            QCOMPARE(recorded.machine, QStringLiteral("pc-1"));
            QCOMPARE(recorded.bankName, QStringLiteral("built-in"));
            QCOMPARE(recorded.bankFingerprint.size(), 16);
            QVERIFY(recorded.end.has_value());
            QCOMPARE(QStringLiteral("%1 %2")
                         .arg(QStringList{"wrong-answer", "walked-away", "won",
                                          "program-closed"}[int(*recorded.end)])
                         .arg(recorded.endLevel),
                     ends[g]);
            QCOMPARE(recorded.amount, amounts[g]);
            QCOMPARE(recorded.started.isValid() && recorded.ended >= recorded.started, true);

            // The question in play when the program closed is not finished
            // and is not kept.
            const bool closed = *recorded.end == GameEnd::ProgramClosed;
            QCOMPARE(recorded.questions.size(), seen[g].size() - (closed ? 1 : 0));
            for (int i = 0; i < recorded.questions.size(); ++i) {
                const AskedQuestion& q = recorded.questions[i];
                const SeenQuestion& s = seen[g][i];
                const QString token = plan.games[g][i];
                QCOMPARE(q.level, s.level);
                QCOMPARE(q.question, s.question);
                QCOMPARE(q.answers, s.answers);
                QCOMPARE(q.milliseconds, s.answeredAt - s.shownAt);
                QCOMPARE(q.fiftyFifty, token.contains(u'5'));
                QCOMPARE(q.friendCall, token.contains(u'f'));
                QCOMPARE(q.audiencePoll, token.contains(u'p'));
                const int expected = chosen[g][i];
                if (expected < 0) {
                    QVERIFY(q.chosen != q.correct && q.chosen >= 1 && q.chosen <= 4);
                    QCOMPARE(recorded.levelReached(), i);
                } else {
                    QCOMPARE(q.chosen, expected);
                    QVERIFY(q.correct >= 1 && q.correct <= 4);
                }
            }
        }
    }
    QVERIFY2(told.isEmpty(), qPrintable(told.join(u'\n')));
}

QTEST_GUILESS_MAIN(GameRecordingTest)
#include "tst_gamerecording.moc"
