// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AtQuestion.h"
#include "game/Random.h"
#include "game/Tables.h"
#include "game/lifelines/AudiencePoll.h"

#include <QTest>
#include <cmath>

using namespace zenvara;
using namespace zenvara::test;

class AudiencePollTest : public QObject {
    Q_OBJECT
private slots:
    void votes_data();
    void votes();
    void aWrongAnswerCanLeadAtTheLastQuestion();
    void chartShowsTheVotes();
    void timing_data();
    void timing();
};

void AudiencePollTest::votes_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("fifty");
    for (const int level : {1, 5, 10, 15})
        for (const bool fifty : {false, true})
            QTest::addRow("level %d%s", level, fifty ? ", after a fifty-fifty" : "") << level << fifty;
}

// The counts add up to 100, the correct answer gets at least its guaranteed
// block, removed answers get nothing, and the mean count of every answer is
// what the guaranteed block G and the S = 100 - G scattered votes predict:
// G + pS for the correct answer and pS for the others, p = 1/4 (1/2 for the
// two answers left by a fifty-fifty). The tolerance is four standard
// deviations of the mean, from the binomial spread of the scattered votes
// and the uniform spread of G.
void AudiencePollTest::votes() {
    QFETCH(int, level);
    QFETCH(bool, fifty);
    constexpr int Polls = 40000;
    GameState s;
    Fill_Fixed_Tables(s);
    s.Level = qint16(level);
    s.CorrectAnswer = QStringLiteral("2");
    s.AnswerAOn = s.AnswerBOn = s.AnswerCOn = s.AnswerDOn = 1;
    if (fifty) {
        s.AnswerAOn = s.AnswerCOn = 0;
        s.FiftyThisQuestion = 1;
    }
    Random random(quint32(77 + level));
    std::array<double, 5> sums{};
    for (int i = 0; i < Polls; ++i) {
        const Array1<qint32, 4> votes = drawPollVotes(s, random);
        QCOMPARE(votes[1] + votes[2] + votes[3] + votes[4], 100);
        QVERIFY2(votes[2] >= s.PollLow[level], qPrintable(QString::number(votes[2])));
        if (fifty)
            QVERIFY(votes[1] == 0 && votes[3] == 0);
        for (int answer = 1; answer <= 4; ++answer)
            sums[answer] += votes[answer];
    }
    const int values = s.PollHigh[level] - s.PollLow[level]; // G is uniform over these
    const double meanG = s.PollLow[level] + (values - 1) / 2.0;
    const double varG = (values * values - 1) / 12.0;
    const double meanS = 100 - meanG;
    for (int answer = 1; answer <= 4; ++answer) {
        const bool offered = !fifty || answer == 2 || answer == 4;
        const double p = offered ? (fifty ? 0.5 : 0.25) : 0;
        const bool correct = answer == 2;
        const double mean = (correct ? meanG : 0) + p * meanS;
        // The count is G + B (or B) with B binomial over S = 100 - G draws.
        const double variance = meanS * p * (1 - p) + (correct ? (1 - p) * (1 - p) : p * p) * varG;
        const double measured = sums[answer] / Polls;
        QVERIFY2(std::abs(measured - mean) <= 4 * std::sqrt(variance / Polls) + 1e-9,
                 qPrintable(
                     QStringLiteral("answer %1: mean %2, expected %3").arg(answer).arg(measured).arg(mean)));
    }
}

void AudiencePollTest::aWrongAnswerCanLeadAtTheLastQuestion() {
    GameState s;
    Fill_Fixed_Tables(s);
    s.Level = 15;
    s.CorrectAnswer = QStringLiteral("1");
    s.AnswerAOn = s.AnswerBOn = s.AnswerCOn = s.AnswerDOn = 1;
    Random random(15);
    int led = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto votes = drawPollVotes(s, random);
        led += std::max({votes[2], votes[3], votes[4]}) > votes[1] ? 1 : 0;
    }
    QVERIFY2(led > 100, qPrintable(QString::number(led)));
}

void AudiencePollTest::chartShowsTheVotes() {
    GameFixture f;
    bool checked = false;
    atQuestion(
        f, 9,
        [&] {
            f.game->click(Control::Ima5050);
            f.game->click(Control::Imaata);
            checked = true;
            const GameState& s = f.state;
            const Control columns[] = {Control::Lblcola, Control::Lblcolb, Control::Lblcolc,
                                       Control::Lblcold};
            for (int answer = 1; answer <= 4; ++answer) {
                const Control caption = percentLabel(answer - 1);
                QVERIFY(f[caption].visible);
                QCOMPARE(f[caption].text, QString::number(s.PollVotes[answer]) + u'%');
                QCOMPARE(f[columns[answer - 1]].count, int(s.PollVotes[answer]));
                if (offeredAnswers(s)[answer - 1] == 0) {
                    QCOMPARE(f[caption].text, QStringLiteral("0%"));
                    QCOMPARE(f[columns[answer - 1]].count, 0);
                }
            }
            QVERIFY(f[Control::Imagraph].visible);
            QCOMPARE(f[Control::Imaata].picture, QStringLiteral("Imaatas"));
            QCOMPARE((QList<int>{s.PollUsed, s.PollThisQuestion, s.InputOn}), (QList<int>{1, 1, 1}));
        },
        false);
    QVERIFY(checked);
}

void AudiencePollTest::timing_data() {
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<int>("barsAfter");
    QTest::addColumn<QList<QPair<int, int>>>("sounds"); // (ms after the click, number); 0 is the path request
    QTest::newRow("sound on") << true << 5550 << QList<QPair<int, int>>{{0, 103}, {5550, 107}, {5550, 0}};
    // Without sound: silence at the click, the tune's request silenced, silence at the end.
    QTest::newRow("sound off") << false << 0 << QList<QPair<int, int>>{{0, 112}, {0, 112}, {0, 112}};
}

// While the audience votes only the empty chart stands; the captions and all
// the bars come up together, and the tune items are out of use meanwhile.
void AudiencePollTest::timing() {
    QFETCH(bool, soundOn);
    QFETCH(int, barsAfter);
    GameFixture f;
    QList<QPair<int, int>> sounds;
    qint64 took = -1;
    bool onlyTheEmptyChart = true;
    QString itemsAfter;
    atQuestion(
        f, 3,
        [&] {
            f.platform.sounds.clear();
            const qint64 start = f.platform.now();
            f.platform.setAfterEvent([&] {
                bool empty = f[Control::Imagraph].visible && f.state.InputOn == 0 &&
                             tuneItems(f) == QLatin1String("0 0");
                for (const Control column :
                     {Control::Lblcola, Control::Lblcolb, Control::Lblcolc, Control::Lblcold})
                    empty &= f[column].count == 0;
                for (int i = 0; i < 4; ++i)
                    empty &= !f[percentLabel(i)].visible;
                onlyTheEmptyChart &= empty;
            });
            f.game->click(Control::Imaata);
            f.platform.setAfterEvent({});
            took = f.platform.now() - start;
            QVERIFY(f[Control::Lblg0].visible);
            for (const auto& sound : f.platform.sounds)
                sounds.append({int(sound.at - start), sound.number});
            itemsAfter = tuneItems(f);
        },
        soundOn);
    QCOMPARE(took, qint64(barsAfter));
    QVERIFY(onlyTheEmptyChart);
    QTEST(sounds, "sounds");
    QCOMPARE(itemsAfter, QStringLiteral("0 1"));
}

QTEST_GUILESS_MAIN(AudiencePollTest)
#include "tst_audiencepoll.moc"
