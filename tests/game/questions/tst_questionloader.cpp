// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameState.h"
#include "game/Random.h"
#include "game/Tables.h"
#include "game/questions/QuestionBank.h"
#include "game/questions/QuestionLoader.h"

#include <QHash>
#include <QTest>
#include <algorithm>

using namespace zenvara;

namespace {

// A bank in which code "1p" names answer p. Record r's texts carry its number,
// so the test sees which record was loaded.
struct Bank {
    // Each test makes its own Bank, so flags moved on by one load never reach another test.
    GameState state;

    // This grid is what codes starting with 1 are read against: a record that ends in 13 gives "3"
    // as the correct answer.
    Bank() { state.AnswerGrid[1] = QStringLiteral("ABCDZZZZZ"); }

    // QuestionCount is left alone and must be set by the test. That is how a record can be stored
    // beyond the count.
    void add(int r, const QString& record) {
        state.QuestionRecords[r] = record;
        state.BankQuestion[r] = QStringLiteral("question %1").arg(r);
        state.BankA[r] = QStringLiteral("%1a").arg(r);
        state.BankB[r] = QStringLiteral("%1b").arg(r);
        state.BankC[r] = QStringLiteral("%1c").arg(r);
        state.BankD[r] = QStringLiteral("%1d").arg(r);
    }
};

// Returns the text shown at position "1" to "4". Another position, or text that is no number,
// gives an empty string, so a wrong CorrectAnswer fails the comparison instead of reading past the
// array. The reference points into the state and must not outlive it.
const QString& shownAt(const GameState& state, const QString& position) {
    static const QString none;
    const QString* shown[] = {&state.AnswerA, &state.AnswerB, &state.AnswerC, &state.AnswerD};
    const int p = position.toInt();
    return p >= 1 && p <= 4 ? *shown[p - 1] : none;
}

} // namespace

class QuestionLoaderTest : public QObject {
    Q_OBJECT

private slots:
    // Level 3 has records 2, 4 and 5; record 8 is a level-3 record beyond
    // QuestionCount, which must never be counted.
    void choiceInTurn_data() {
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("record");
        QTest::addColumn<int>("flagAfter");
        // Taking the level-3 records 2, 4 and 5 along this order gives 5, 2, 4. Flag 1 therefore
        // loads 5, flag 2 loads 2 and flag 3 loads 4.
        const QList<int> order{7, 5, 1, 2, 6, 3, 4};
        QTest::newRow("flag 1: first along the order") << order << 1 << 5 << 2;
        QTest::newRow("flag 2: second along the order") << order << 2 << 2 << 3;
        QTest::newRow("flag 3 of 3: third along the order, flag back to 1") << order << 3 << 4 << 1;
        // A flag that points at no record of the level falls back to the lowest one, 2, and stays
        // as it was.
        QTest::newRow("flag 0: lowest record number, flag kept") << order << 0 << 2 << 0;
        QTest::newRow("flag beyond the records: lowest record number, flag kept") << order << 4 << 2 << 4;
        QTest::newRow("negative flag: lowest record number, flag kept") << order << -1 << 2 << -1;
        // 8 is beyond the count, and 0, -3 and 109 are no record numbers at all. Without them the
        // order is 5, 4, 2, so flag 3 now loads 2.
        const QList<int> withStrays{8, 5, 0, 4, -3, 2, 109};
        QTest::newRow("strays skipped, flag 1") << withStrays << 1 << 5 << 2;
        QTest::newRow("strays skipped, flag 3") << withStrays << 3 << 2 << 1;
        // With zeros the order names no record, so even flag 1 falls back to record 2, and it does
        // not move on to 2 as in the first case.
        QTest::newRow("no state loaded") << QList<int>(7, 0) << 1 << 2 << 1;
    }
    void choiceInTurn() {
        QFETCH(QList<int>, order);
        QFETCH(int, flag);
        QFETCH(int, record);
        QFETCH(int, flagAfter);
        Bank bank;
        // Level 03 stands at places 2, 4, 5 and 8 of this list, which become the record numbers.
        const char* levels[] = {"02", "03", "05", "03", "03", "01", "04", "03"};
        for (int r = 1; r <= 8; ++r)
            bank.add(r, QString::fromLatin1(levels[r - 1]) + QStringLiteral("######nb11"));
        GameState& state = bank.state;
        state.QuestionCount = 7;
        // The list counts from 0 and ShuffleOrder from 1.
        for (int i = 1; i <= 7; ++i)
            state.ShuffleOrder[i] = static_cast<qint16>(order[i - 1]);
        // The level has three records within the count, and the flag returns to 1 after the third.
        state.LevelSlot[3] = 3;
        state.LevelFlag[3] = static_cast<qint16>(flag);
        state.Level = 3;
        Random random(1);

        Load_Question(state, random);

        // The number and the text are both checked, so an index that moved without its texts would
        // be noticed.
        QCOMPARE(state.RecordIndex, record);
        QCOMPARE(state.LevelFlag[3], flagAfter);
        QCOMPARE(state.QuestionText, QStringLiteral("question %1").arg(record));
    }

    // With "n" the stored order stands; the friend lines quote each text with
    // its spaces; the four answers are offered again.
    void storedOrderFriendLinesAndOfferedFlags() {
        Bank bank;
        bank.add(1, QStringLiteral("01######nb13"));
        GameState& state = bank.state;
        // These replace the texts add() wrote, with spaces before, after, on both sides and on
        // neither, to show that loading and quoting keep them.
        state.BankA[1] = QStringLiteral(" one ");
        state.BankB[1] = QStringLiteral("two  ");
        state.BankC[1] = QStringLiteral("  three");
        state.BankD[1] = QStringLiteral("four");
        state.QuestionCount = 1;
        state.Level = 1;
        // One flag starts at 1 and two at 0, and afterwards the four must be 1, so loading has to
        // set them and not flip them.
        state.AnswerAOn = 1;
        state.AnswerBOn = 0;
        state.AnswerDOn = 0;
        Random random(1);

        Load_Question(state, random);

        // The code 13 names the third stored answer, and as nothing is shuffled it is also the
        // third one shown.
        QCOMPARE(state.CorrectAnswer, QStringLiteral("3"));
        QCOMPARE(state.AnswerA, QStringLiteral(" one "));
        QCOMPARE(state.AnswerB, QStringLiteral("two  "));
        QCOMPARE(state.AnswerC, QStringLiteral("  three"));
        QCOMPARE(state.AnswerD, QStringLiteral("four"));
        QCOMPARE(state.FriendAnswerLines[1], QStringLiteral("A : ' one '"));
        QCOMPARE(state.FriendAnswerLines[2], QStringLiteral("B : 'two  '"));
        QCOMPARE(state.FriendAnswerLines[3], QStringLiteral("C : '  three'"));
        QCOMPARE(state.FriendAnswerLines[4], QStringLiteral("D : 'four'"));
        QCOMPARE(state.AnswerAOn, 1);
        QCOMPARE(state.AnswerBOn, 1);
        QCOMPARE(state.AnswerCOn, 1);
        QCOMPARE(state.AnswerDOn, 1);
    }

    // Each of the 24 orders comes out about equally often, and the correct
    // text always stands where CorrectAnswer says.
    void shuffleGivesEveryOrderEvenly() {
        Bank bank;
        // The "s" asks for shuffling, and 12 makes the second text, "1b", the correct one wherever
        // it lands.
        bank.add(1, QStringLiteral("01######sb12"));
        GameState& state = bank.state;
        state.QuestionCount = 1;
        state.ShuffleOrder[1] = 1;
        // With one record in the level the flag is back at 1 after each load, so the loop can load
        // the same question again and again.
        state.LevelSlot[1] = 1;
        state.LevelFlag[1] = 1;
        state.Level = 1;
        // The seed is fixed so that a failing run can be repeated.
        Random random(20240617);

        QHash<QString, int> orders;
        for (int load = 0; load < 24000; ++load) {
            Load_Question(state, random);
            // The joined texts name the order, for example "1b1d1a1c".
            const QString order = state.AnswerA + state.AnswerB + state.AnswerC + state.AnswerD;
            QString letters = order;
            // Without the record number, four letters remain. Sorted, they must read abcd, which
            // shows that no answer was lost or shown twice.
            letters.remove(u'1');
            std::sort(letters.begin(), letters.end());
            QCOMPARE(letters, QStringLiteral("abcd"));
            QCOMPARE(shownAt(state, state.CorrectAnswer), QStringLiteral("1b"));
            // The friend line has to quote the answer as shown after shuffling, not as stored.
            QCOMPARE(state.FriendAnswerLines[1], QStringLiteral("A : '") + state.AnswerA + u'\'');
            ++orders[order];
        }
        // An order that never came up has no entry, so the loop below could not miss it; this
        // count does. On average each order comes 1000 times in 24000 loads, and the 150 allowed
        // either way is nearly five standard deviations.
        QCOMPARE(orders.size(), 24);
        for (auto it = orders.cbegin(); it != orders.cend(); ++it)
            QVERIFY2(it.value() >= 850 && it.value() <= 1150,
                     qPrintable(QStringLiteral("%1 came %2 times").arg(it.key()).arg(it.value())));
        QCOMPARE(state.LevelFlag[1], 1);
    }

    // The built-in bank, loaded level after level, shows each level's one
    // question with its first stored answer as the correct one.
    void builtInBankLoadsEveryLevel() {
        GameState state;
        Fill_Fixed_Tables(state);
        Questions(state);
        for (int i = 1; i <= 15; ++i) {
            // The order runs backwards, 15 for the first place and 1 for the last. Apart from
            // level 8, a loader that took the level as a place in this order would load the wrong
            // record.
            state.ShuffleOrder[i] = static_cast<qint16>(16 - i);
            state.LevelSlot[i] = 1;
            state.LevelFlag[i] = 1;
        }
        Random random(7);
        for (int level = 1; level <= 15; ++level) {
            state.Level = static_cast<qint16>(level);
            Load_Question(state, random);
            QCOMPARE(state.RecordIndex, level);
            QCOMPARE(state.QuestionText, state.BankQuestion[level]);
            // The built-in records are shuffled, so the correct text is looked up at the position
            // CorrectAnswer names and compared with the first stored answer.
            QCOMPARE(shownAt(state, state.CorrectAnswer), state.BankA[level]);
            QCOMPARE(state.LevelFlag[level], 1);
        }
    }
};

QTEST_GUILESS_MAIN(QuestionLoaderTest)
#include "tst_questionloader.moc"
