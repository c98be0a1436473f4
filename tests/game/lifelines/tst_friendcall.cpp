// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AtQuestion.h"
#include "game/Random.h"
#include "game/Tables.h"
#include "game/lifelines/FriendCall.h"

#include <QTest>
#include <array>
#include <cmath>

using namespace zenvara;
using namespace zenvara::test;

// Checks the call to a friend in three layers: the random draw by drawFriendAnswer, the wording
// friendWords makes of a drawn answer, and the whole lifeline as started by a click on Imapaf in a
// played game. The draws are compared with computed chances over many calls, within four standard
// deviations. The wordings are compared character by character, and the game tests measure virtual
// time, sound requests and the panel from inside the callback of atQuestion.
class FriendCallTest : public QObject {
    Q_OBJECT
private slots:
    void shareOfCorrectPicks_data();
    void shareOfCorrectPicks();
    void tones_data();
    void tones();
    void sentences_data();
    void sentences();
    void panelShowsTheFriendAndHisWords();
    void timing_data();
    void timing();
    void ringingWaitSpansItsRange();
};

namespace {

// Kept apart from LF because the expected words mix the two unevenly: CR alone, LF twice, or CR
// followed by two LFs.
const QString CR = QChar(13);
const QString LF = QChar(10);

// A question of `level` whose correct answer is C, with A and D removed by a
// fifty-fifty when `fifty` is set.
GameState question(int level, bool fifty) {
    GameState s;
    // Fills tables such as FriendSureness and FriendNames, which shareOfCorrectPicks reads back to
    // work out and report the expected share.
    Fill_Fixed_Tables(s);
    s.Level = qint16(level);
    s.CorrectAnswer = QStringLiteral("3");
    s.AnswerAOn = s.AnswerBOn = s.AnswerCOn = s.AnswerDOn = 1;
    if (fifty)
        s.AnswerAOn = s.AnswerDOn = 0;
    return s;
}

// Four standard deviations of the share of `n` draws with chance `p`.
double tolerance(double p, int n) {
    // For p = 0.25 and n = 40000 this is 4 * 0.002165, about 0.0087. For p = 0 or 1 it is 0, which
    // no strict "less than" can meet, so such chances need an exact comparison instead.
    return 4 * std::sqrt(p * (1 - p) / n);
}

} // namespace

void FriendCallTest::shareOfCorrectPicks_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("fifty");
    // The levels must be ones where no friend's sureness is 100: the expected share would then be
    // 1 and its tolerance 0, and the strict comparison in the test would fail even on a perfect
    // match.
    for (const int level : {5, 10, 15})
        for (const bool fifty : {false, true})
            QTest::addRow("level %d%s", level, fifty ? ", after a fifty-fifty" : "") << level << fifty;
}

// For every friend the share of correct picks is s + (1 - s)(c + (1 - c)q):
// his sureness s, his second chance c, and q the share of the correct answer
// among those offered. A removed answer is never named.
void FriendCallTest::shareOfCorrectPicks() {
    QFETCH(int, level);
    QFETCH(bool, fifty);
    constexpr int Calls = 160000;
    const GameState s = question(level, fifty);
    // fifty counts as 0 or 1, so the six rows get the different seeds 50, 51, 100, 101, 150 and
    // 151.
    Random random(quint32(level * 10 + fifty));
    // Five slots let the friend numbers 1 to 4 serve as indexes directly; slot 0 stays at zero.
    std::array<int, 5> calls{}, correct{};
    for (int i = 0; i < Calls; ++i) {
        const FriendAnswer answer = drawFriendAnswer(s, random);
        QVERIFY(answer.friendNumber >= 1 && answer.friendNumber <= 4);
        const int pick = answer.pick.toInt();
        QVERIFY2(pick >= 1 && pick <= 4 && offeredAnswers(s)[pick - 1] == 1, qPrintable(answer.pick));
        // The flag must agree with the pick itself, because the tests of tones and sentences rely
        // on the flag alone.
        QCOMPARE(answer.pickIsCorrect, answer.pick == s.CorrectAnswer);
        ++calls[answer.friendNumber];
        correct[answer.friendNumber] += answer.pickIsCorrect ? 1 : 0;
    }
    // Indexed by friend number: slot 0 is a filler, and friend 1 has no second chance, so when
    // unsure he is right only with chance q.
    const double secondChance[] = {0, 0, 1.0 / 2, 1.0 / 3, 1.0 / 2};
    const double q = fifty ? 1.0 / 2 : 1.0 / 4;
    for (int f = 1; f <= 4; ++f) {
        // The four friends must be called equally often: 40000 calls each, give or take about 693.
        QVERIFY(std::abs(calls[f] - Calls / 4.0) < 4 * std::sqrt(Calls * 0.25 * 0.75));
        const double sure = s.FriendSureness[level][f] / 100.0;
        const double c = secondChance[f];
        // For example, a sureness of 0.4 with c = 1/2 and q = 1/4 gives 0.4 + 0.6 * (0.5 + 0.5 *
        // 0.25) = 0.775. After a fifty-fifty q is 1/2 and the share rises to 0.85.
        const double expected = sure + (1 - sure) * (c + (1 - c) * q);
        const double share = double(correct[f]) / calls[f];
        QVERIFY2(std::abs(share - expected) < tolerance(expected, calls[f]),
                 qPrintable(QStringLiteral("%1: %2 correct, expected %3")
                                .arg(s.FriendNames[f])
                                .arg(share)
                                .arg(expected)));
    }
}

void FriendCallTest::tones_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("mary"); // only calls to Mary, or only calls to the others
    // The chance of each tone 0 to 3 with a correct pick, and of t = 0 to 2 with a wrong one.
    QTest::addColumn<QList<double>>("correctTones");
    QTest::addColumn<QList<double>>("wrongTones");
    // An empty list means that no wrong pick may occur at all, which the test then checks instead
    // of comparing tones.
    const QList<double> none;
    const double quarter = 0.25, third = 1.0 / 3;
    QTest::newRow("level 1") << 1 << false << QList<double>{0, 0, 0, 1} << none;
    QTest::newRow("level 2") << 2 << true << QList<double>{0, 0, 0, 1} << none;
    QTest::newRow("level 5") << 5 << false << QList<double>{0, 0, 0, 1} << QList<double>{third, third, third};
    QTest::newRow("level 8") << 8 << false << QList<double>{quarter, quarter, quarter, quarter}
                             << QList<double>{third, third, third};
    QTest::newRow("level 10") << 10 << true << QList<double>{quarter, quarter, quarter, quarter}
                              << QList<double>{2 * third, third, 0};
    // The chance of tone 3 with a correct pick at level 12, the only level here where Mary's row
    // differs from the others': about 0.051 for them and 0.101 for her. Tones 0 and 1 share the
    // rest equally, about 0.475 each or 0.449 each for Mary.
    const double sure = 5.0 / 99, sureMary = 10.0 / 99;
    QTest::newRow("level 12") << 12 << false << QList<double>{(1 - sure) / 2, (1 - sure) / 2, 0, sure}
                              << QList<double>{2 * third, third, 0};
    QTest::newRow("level 12, Mary") << 12 << true
                                    << QList<double>{(1 - sureMary) / 2, (1 - sureMary) / 2, 0, sureMary}
                                    << QList<double>{2 * third, third, 0};
    QTest::newRow("level 15") << 15 << false << QList<double>{0.5, 0.5, 0, 0}
                              << QList<double>{2 * third, third, 0};
}

// The tone of the words follows the level: certain at the first levels, never
// certain with a wrong answer, and never certain at the last question.
void FriendCallTest::tones() {
    QFETCH(int, level);
    QFETCH(bool, mary);
    QFETCH(QList<double>, correctTones);
    QFETCH(QList<double>, wrongTones);
    constexpr int Calls = 200000;
    const GameState s = question(level, false);
    Random random(quint32(500 + level));
    // Round brackets make lists of four and three zeros; braces would make lists holding the
    // single values 4 and 3.
    QList<int> correctCounts(4), wrongCounts(3);
    int correctCalls = 0, wrongCalls = 0;
    // How often each of the two values of z, k and w came up. For n fair flips the difference
    // between the two counts has a standard deviation of the square root of n, so with 10000 flips
    // the check at the end accepts differences below 400.
    std::array<int, 2> z{}, k{}, w{};
    for (int i = 0; i < Calls; ++i) {
        const FriendAnswer answer = drawFriendAnswer(s, random);
        // Friend 4 is Mary. With four equally likely friends about 50000 of the 200000 calls
        // remain when mary is true, and about 150000 when it is false.
        if ((answer.friendNumber == 4) != mary)
            continue;
        if (answer.pickIsCorrect) {
            ++correctCalls;
            QVERIFY(answer.tone >= 0 && answer.tone <= 3);
            ++correctCounts[answer.tone];
            // z is counted only here because only the wording of tone 1 is chosen by it, as the
            // rows of sentences_data show.
            if (answer.tone == 1)
                ++z[answer.z];
        } else {
            ++wrongCalls;
            QVERIFY(answer.tone >= 0 && answer.tone <= 2);
            ++wrongCounts[answer.tone];
            if (answer.tone == 0)
                ++k[answer.k];
            // w matters only once k is 1, where it decides whether a closing phrase follows; with
            // k = 0 it would say nothing about the words.
            if (answer.tone == 0 && answer.k == 1)
                ++w[answer.w];
        }
    }
    // Returns an empty string when every share fits, or else a description of the first tone that
    // doesn't.
    const auto matches = [](const QList<int>& counts, int n, const QList<double>& chances) {
        for (int t = 0; t < counts.size(); ++t) {
            // The tolerance is 0 for chances 0 and 1, so these are compared exactly: the tone must
            // come up never, or in each of the n calls. Both 0 / n and n / n are exact in floating
            // point.
            const bool impossible = chances[t] == 0 || chances[t] == 1;
            const double share = double(counts[t]) / n;
            if (impossible ? share != chances[t] : std::abs(share - chances[t]) >= tolerance(chances[t], n))
                return QStringLiteral("tone %1: %2 of %3, expected a share of %4")
                    .arg(t)
                    .arg(counts[t])
                    .arg(n)
                    .arg(chances[t]);
        }
        return QString();
    };
    QString mismatch = matches(correctCounts, correctCalls, correctTones);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    if (wrongTones.isEmpty()) {
        QCOMPARE(wrongCalls, 0);
    } else {
        // Besides asking for a useful sample, this keeps n from being zero in matches, where 0 / 0
        // gives NaN and a comparison of NaN with a tolerance is false, which would count as a
        // match.
        QVERIFY(wrongCalls > 1000);
        mismatch = matches(wrongCounts, wrongCalls, wrongTones);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
    // Each choice between two wordings is a fair coin.
    for (const auto& coin : {z, k, w})
        if (coin[0] + coin[1] > 1000)
            QVERIFY(std::abs(coin[0] - coin[1]) < 4 * std::sqrt(coin[0] + coin[1]));
}

void FriendCallTest::sentences_data() {
    QTest::addColumn<bool>("correct");
    QTest::addColumn<int>("tone");
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("w");
    QTest::addColumn<QString>("words");
    const QString line = QStringLiteral("B : 'الكثافة'");
    // clang-format off
    QTest::newRow("correct, tone 0") << true << 0 << 0 << 0 << 0
        << QStringLiteral("اجابتي غير مؤكدةولكن") + CR + QStringLiteral("  ربما تكون هي ") + CR + LF + LF + line;
    QTest::newRow("correct, tone 1, z 0") << true << 1 << 0 << 0 << 0
        << QStringLiteral("غير متأكد ") + CR + QStringLiteral("ولكن ربما تكون الاجابة ") + LF + LF + line;
    // Only the words and breaks chosen by z differ from the row before: here CR comes before the
    // two LFs, and a missing or extra one fails the comparison.
    QTest::newRow("correct, tone 1, z 1") << true << 1 << 1 << 0 << 0
        << QStringLiteral("اعتقد أن الإجابة هي ") + CR + LF + LF + line;
    QTest::newRow("correct, tone 2") << true << 2 << 0 << 0 << 0
        << QStringLiteral(" أعرف هذا السؤال ") + CR + QStringLiteral("الإجابة بالتأكيد هي ") + LF + LF + line;
    QTest::newRow("correct, tone 3") << true << 3 << 0 << 0 << 0
        << QStringLiteral("السؤال سهل جدا") + CR + QStringLiteral(":الإجابة بالتأكيد هي  ") + LF + LF + line;
    // With t = 0 the friend names no answer, so the words end without the answer line that the
    // other wordings carry.
    QTest::newRow("wrong, t 0, k 0") << false << 0 << 0 << 0 << 0
        << QStringLiteral("آسف لا أعرف اجابة هذا السؤال") + CR + QStringLiteral(", و لا أريد أن أخـمـن ");
    QTest::newRow("wrong, t 0, k 1, w 0") << false << 0 << 0 << 1 << 0 << QStringLiteral("لا أعرف الإجابة");
    // Same words as with w = 0, with a closing phrase added on the same line.
    QTest::newRow("wrong, t 0, k 1, w 1") << false << 0 << 0 << 1 << 1
        << QStringLiteral("لا أعرف الإجابة") + QStringLiteral(" و ربنا معاك ");
    QTest::newRow("wrong, t 1") << false << 1 << 0 << 0 << 0
        << QStringLiteral("غير متأكد  ") + CR + QStringLiteral(" و لكن أظن أن الإجابة هي") + LF + LF + line;
    QTest::newRow("wrong, t 2") << false << 2 << 0 << 0 << 0
        << QStringLiteral("أعتقد الإجابة هي ") + CR + LF + LF + line;
    // clang-format on
}

void FriendCallTest::sentences() {
    QFETCH(bool, correct);
    QFETCH(int, tone);
    FriendAnswer answer;
    // The friend and the pick are the same in all rows, so just the flag, the tone and the three
    // choices decide which wording is expected. The pick 2 fits the line for answer B passed
    // below.
    answer.friendNumber = 2;
    answer.pick = QStringLiteral("2");
    answer.pickIsCorrect = correct;
    answer.tone = tone;
    QFETCH(int, z);
    QFETCH(int, k);
    QFETCH(int, w);
    answer.z = z;
    answer.k = k;
    answer.w = w;
    QTEST(friendWords(answer, QStringLiteral("B : 'الكثافة'")), "words");
}

void FriendCallTest::panelShowsTheFriendAndHisWords() {
    GameFixture f;
    bool checked = false;
    atQuestion(
        f, 2,
        [&] {
            // Drops what was requested before this question, so that the list shows only what the
            // call itself asks for.
            f.platform.sounds.clear();
            const qint64 start = f.platform.now();
            f.game->click(Control::Imapaf);
            checked = true;
            const GameState& s = f.state;
            QCOMPARE(f.platform.now(), start); // sound off: no wait
            QVERIFY(f.platform.sounds.isEmpty());
            // Which friend answers is drawn at random, so any of the four photos will do.
            const QStringList photos{"Imajohn", "Imamartin", "Imajulie", "Imamary"};
            QVERIFY(photos.contains(f[Control::Imapafper].picture));
            for (const Control control : {Control::Imapafper, Control::Lblpafout, Control::Lblpafin})
                QVERIFY(f[control].visible);
            // At level 2 every friend knows, and says so.
            QCOMPARE(f[Control::Lblpafin].text, QStringLiteral("السؤال سهل جدا") + CR +
                                                    QStringLiteral(":الإجابة بالتأكيد هي  ") + LF + LF +
                                                    s.FriendAnswerLines[s.CorrectAnswer.toInt()]);
            QCOMPARE(f[Control::Imapaf].picture, QStringLiteral("Imapafs"));
            QCOMPARE((QList<int>{s.FriendUsed, s.FriendThisQuestion, s.InputOn}), (QList<int>{1, 1, 1}));
        },
        false);
    QVERIFY(checked);
}

// Only the sound setting is a column: the wait is random, so the times can't be written down in a
// row and are worked out in the test.
void FriendCallTest::timing_data() {
    QTest::addColumn<bool>("soundOn");
    QTest::newRow("sound on") << true;
    QTest::newRow("sound off") << false;
}

// With sound on: rings at the click and 2000 ms later, the panel after the
// random wait and 700 ms more, the tune items out of use meanwhile.
void FriendCallTest::timing() {
    QFETCH(bool, soundOn);
    GameFixture f;
    qint64 panelAfter = -1;
    QList<QPair<qint64, int>> sounds;
    bool stillDuringCall = true;
    QString itemsBefore, itemsAfter;
    atQuestion(
        f, 6,
        [&] {
            f.platform.sounds.clear();
            itemsBefore = tuneItems(f);
            const qint64 start = f.platform.now();
            // Any event during the call that finds input on, a tune item in use or the words
            // already showing turns the flag false for good.
            f.platform.setAfterEvent([&] {
                stillDuringCall &= f.state.InputOn == 0 && tuneItems(f) == QLatin1String("0 0") &&
                                   !f[Control::Lblpafin].visible;
            });
            f.game->click(Control::Imapaf);
            // Must come off before the game goes on: the panel is visible from here, so the next
            // event would turn stillDuringCall false.
            f.platform.setAfterEvent({});
            panelAfter = f.platform.now() - start;
            QVERIFY(f[Control::Lblpafin].visible);
            for (const auto& sound : f.platform.sounds)
                sounds.append({sound.at - start, sound.number});
            itemsAfter = tuneItems(f);
        },
        soundOn);
    QVERIFY(stillDuringCall);
    QCOMPARE(itemsBefore, QStringLiteral("0 1")); // as the jingles left them
    QCOMPARE(itemsAfter, itemsBefore);
    // Without sound the whole call takes no virtual time and requests nothing, so the checks on
    // ringing below don't apply.
    if (!soundOn) {
        QCOMPARE(panelAfter, qint64(0));
        QVERIFY(sounds.isEmpty());
        return;
    }
    // The limits are the shortest and longest random wait plus the fixed pause: 3000 + 700 and
    // 5499 + 700.
    QVERIFY2(panelAfter >= 3700 && panelAfter <= 6199, qPrintable(QString::number(panelAfter)));
    // The last two requests are expected at the measured time, since the random wait makes it
    // different from game to game; they must come at the very moment the panel is up, the path
    // request last.
    const QList<QPair<qint64, int>> expected{{0, 110}, {2000, 110}, {panelAfter, 107}, {panelAfter, 0}};
    QCOMPARE(sounds, expected);
}

// Over many calls the friend's wait covers 3000 to 5499 ms before the last 700.
void FriendCallTest::ringingWaitSpansItsRange() {
    QList<qint64> waits;
    for (int seconds = 1; seconds <= 60; ++seconds) {
        GameFixture f;
        // Set before atQuestion loads the game. Each of the 60 games has a seed of its own, from
        // 997 to 59820, so that the waits differ.
        f.platform.seed = seconds * 997;
        // Sound stays on by default here, and it has to: with sound off there is no wait to
        // measure.
        atQuestion(f, 1, [&] {
            const qint64 start = f.platform.now();
            f.game->click(Control::Imapaf);
            waits.append(f.platform.now() - start);
        });
    }
    // Shows that the callback ran in every game, and keeps first() and last() below from being
    // called on an empty list.
    QCOMPARE(waits.size(), 60);
    std::sort(waits.begin(), waits.end());
    // The shortest of the 60 must fall in the lowest 300 of the 2500 possible values, and the
    // longest in the top 299. If the waits are uniform, 60 draws all miss the lowest 300 with
    // chance 0.88 to the power of 60, about 1 in 2100, so a narrower range would show up here.
    QVERIFY2(waits.first() >= 3700 && waits.first() < 4000, qPrintable(QString::number(waits.first())));
    QVERIFY2(waits.last() <= 6199 && waits.last() > 5900, qPrintable(QString::number(waits.last())));
}

QTEST_GUILESS_MAIN(FriendCallTest)
#include "tst_friendcall.moc"
