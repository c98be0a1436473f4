// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AtQuestion.h"
#include "game/Random.h"
#include "game/lifelines/FiftyFifty.h"

#include <QTest>
#include <cmath>

using namespace zenvara;
using namespace zenvara::test;

// Checks the fifty-fifty both through a game on the virtual platform, by clicking Ima5050 while a
// question waits, and directly, by calling drawAnswersToRemove thousands of times on a bare
// GameState. The game tests do their work in the callback handed to atQuestion and leave results
// in captured locals, which are compared once the game has ended. Slots ending in _data supply the
// rows that the slot of the same name fetches.
class FiftyFiftyTest : public QObject {
    Q_OBJECT
private slots:
    void takesTwoWrongAnswerTextsOff();
    void removedPairsAreEquallyLikely_data();
    void removedPairsAreEquallyLikely();
    void timing_data();
    void timing();
};

void FiftyFiftyTest::takesTwoWrongAnswerTextsOff() {
    GameFixture f;
    bool checked = false;
    atQuestion(
        f, 4,
        [&] {
            f.platform.sounds.clear();
            f.game->click(Control::Ima5050);
            // Set before the comparisons, because a failing QCOMPARE returns from this lambda only
            // and the game plays on. The flag tells just that the callback ran; without it the
            // test would pass if question 4 never came up.
            checked = true;
            const GameState& s = f.state;
            const int correct = s.CorrectAnswer.toInt();
            int removed = 0;
            for (int answer = 1; answer <= 4; ++answer) {
                // Answer 1 gives a and answer 4 gives d, so the panel of answer 3 must show
                // Imaansc.
                const QString letter = QChar(u'a' + answer - 1);
                const bool offered = offeredAnswers(s)[answer - 1] == 1;
                removed += offered ? 0 : 1;
                QCOMPARE(f[answerLabel(answer)].visible, offered);
                // The panels stay, at rest.
                QVERIFY(f[answerPanel(answer)].visible);
                QCOMPARE(f[answerPanel(answer)].picture, QStringLiteral("Imaans") + letter);
            }
            QCOMPARE(removed, 2);
            QCOMPARE(offeredAnswers(s)[correct - 1], 1);
            QCOMPARE(f[Control::Ima5050].picture, QStringLiteral("Ima5050s"));
            QCOMPARE((QList<int>{s.FiftyUsed, s.FiftyThisQuestion, s.InputOn}), (QList<int>{1, 1, 1}));
            QVERIFY(f.platform.sounds.isEmpty()); // sound is off: no request of its own

            // A removed answer takes no click.
            const int gone = offeredAnswers(s).indexOf(0) + 1;
            f.game->click(answerPanel(gone));
            // s refers to the live state, so this reads the value left after the click. atQuestion
            // starts the callback only with ChosenAnswer at 0, and it must still be 0.
            QCOMPARE(s.ChosenAnswer, qint16(0));
        },
        false);
    QVERIFY(checked);
}

void FiftyFiftyTest::removedPairsAreEquallyLikely_data() {
    QTest::addColumn<int>("correct");
    for (int correct = 1; correct <= 4; ++correct)
        QTest::addRow("correct answer %c", char('A' + correct - 1)) << correct;
}

// Each of the three pairs of wrong answers comes up a third of the time,
// within four standard deviations of the binomial spread.
void FiftyFiftyTest::removedPairsAreEquallyLikely() {
    QFETCH(int, correct);
    constexpr int Draws = 60000;
    GameState s;
    s.CorrectAnswer = QString::number(correct);
    s.AnswerAOn = s.AnswerBOn = s.AnswerCOn = s.AnswerDOn = 1;
    Random random(quint32(1000 + correct));
    QMap<QPair<int, int>, int> pairs;
    for (int i = 0; i < Draws; ++i) {
        const auto removed = drawAnswersToRemove(s, random);
        QVERIFY(removed[0] != correct && removed[1] != correct);
        QVERIFY(removed[0] >= 1 && removed[0] <= 4 && removed[1] >= 1 && removed[1] <= 4);
        QVERIFY(removed[0] != removed[1]);
        // Sorting the two numbers makes 3,1 and 1,3 the same key. With correct answer 2 the
        // possible keys are 1,3 and 1,4 and 3,4.
        ++pairs[{std::min(removed[0], removed[1]), std::max(removed[0], removed[1])}];
    }
    // Has to be checked apart from the loop below, which visits only pairs that occurred and would
    // miss one that was never drawn.
    QCOMPARE(pairs.size(), 3);
    const double expected = Draws / 3.0;
    // The variance is 60000 * 1/3 * 2/3 = 13333, its root about 115.5, so the tolerance is about
    // 462: counts from 19539 to 20461 pass around the expected 20000.
    const double tolerance = 4 * std::sqrt(Draws * (1.0 / 3) * (2.0 / 3));
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it)
        QVERIFY2(std::abs(it.value() - expected) < tolerance,
                 qPrintable(QStringLiteral("pair %1%2 removed %3 times of %4")
                                .arg(it.key().first)
                                .arg(it.key().second)
                                .arg(it.value())
                                .arg(Draws)));
}

void FiftyFiftyTest::timing_data() {
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<int>("tune");
    QTest::addColumn<int>("inputBackAfter");
    QTest::addColumn<QList<QPair<int, int>>>("sounds"); // (ms after the click, number); 0 is the path request
    QTest::newRow("sound on, tune 1")
        << true << 1 << 1400 << QList<QPair<int, int>>{{0, 101}, {1400, 107}, {1400, 0}};
    QTest::newRow("sound on, tune 2")
        << true << 2 << 1400 << QList<QPair<int, int>>{{0, 101}, {1400, 108}, {1400, 0}};
    QTest::newRow("sound off") << false << 1 << 0 << QList<QPair<int, int>>{};
}

void FiftyFiftyTest::timing() {
    QFETCH(bool, soundOn);
    QFETCH(int, tune);
    QFETCH(int, inputBackAfter);
    GameFixture f;
    QList<QPair<int, int>> sounds;
    // No row expects -1, so the test fails if the callback never runs.
    qint64 took = -1;
    bool inputOffItemsAlone = true;
    QString tuneItemsBefore, tuneItemsAfter;
    atQuestion(
        f, 2,
        [&] {
            f.state.TuneChoice = qint16(tune);
            f.platform.sounds.clear();
            tuneItemsBefore = tuneItems(f);
            const qint64 start = f.platform.now();
            // The result is gathered with &=, so a single event that finds input on or the tune
            // items changed spoils it for good. The hook comes off right after the click, as
            // InputOn is 1 again by then.
            f.platform.setAfterEvent(
                [&] { inputOffItemsAlone &= f.state.InputOn == 0 && tuneItems(f) == tuneItemsBefore; });
            f.game->click(Control::Ima5050);
            f.platform.setAfterEvent({});
            took = f.platform.now() - start;
            QCOMPARE(f.state.InputOn, qint16(1));
            // Times are stored relative to the click, since the rows can't know when in the game
            // it happens.
            for (const auto& sound : f.platform.sounds)
                sounds.append({int(sound.at - start), sound.number});
            tuneItemsAfter = tuneItems(f);
        },
        soundOn);
    QCOMPARE(took, qint64(inputBackAfter));
    QTEST(sounds, "sounds");
    QVERIFY(inputOffItemsAlone);
    QCOMPARE(tuneItemsAfter, tuneItemsBefore); // the fifty-fifty leaves the tune items alone
}

// Runs the tests under QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(FiftyFiftyTest)
#include "tst_fiftyfifty.moc"
