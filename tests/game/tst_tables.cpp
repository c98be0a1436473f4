// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameState.h"
#include "game/Tables.h"
#include "game/questions/QuestionRecord.h"

#include <QTest>
#include <algorithm>

using namespace zenvara;

// Fills one GameState with the fixed tables and checks it against values written out here and, for
// the answer codes, against itself. Qt Test runs initTestCase() first, and the later tests rely on
// the state it filled; they only read it, or change a copy. Table entries count from 1, while
// characters within a string count from 0. The answer tests follow the chain both ways: a digit
// pair gives a code, the code a grid cell and the cell a letter, then each answer cell is looked
// up among the codes.
class TablesTest : public QObject {
    Q_OBJECT

    GameState state;

private slots:
    void initTestCase() { Fill_Fixed_Tables(state); }

    void prizeLadder_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("text");
        const char* ladder[] = {
            "مائة جنيه",  "200 جنيه",    "300 جنيه",    "500 جنيه",    "الف جنيه",
            "2000 جنيه",  "4000 جنيه",   "8000 جنيه",   "16000 جنيه",  "32000 حنيه",
            "64000 جنيه", "125000 جنيه", "250000 جنيه", "500000 جنيه", "مـلـيــون جنيه",
        };
        // Steps count from 1 but the array from 0, so step 15 reads ladder[14].
        for (int step = 1; step <= 15; ++step)
            QTest::addRow("step %d", step) << step << QString::fromUtf8(ladder[step - 1]);
    }
    void prizeLadder() {
        QFETCH(int, step);
        QFETCH(QString, text);
        QCOMPARE(state.PrizeNames[step], text);
    }

    void pollRanges_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        // Both bounds fall from each level to the next, though neighbours may overlap: level 5 has
        // 37 to 47 and level 6 has 36 to 42.
        const int ranges[15][2] = {{80, 90}, {75, 85}, {65, 75}, {55, 65}, {37, 47},
                                   {36, 42}, {30, 38}, {22, 33}, {20, 27}, {16, 24},
                                   {13, 19}, {12, 16}, {9, 14},  {7, 11},  {4, 7}};
        for (int level = 1; level <= 15; ++level)
            QTest::addRow("level %d", level) << level << ranges[level - 1][0] << ranges[level - 1][1];
    }
    void pollRanges() {
        QFETCH(int, level);
        QFETCH(int, low);
        QFETCH(int, high);
        QCOMPARE(state.PollLow[level], low);
        QCOMPARE(state.PollHigh[level], high);
    }

    // A friend's place here is also the second index of FriendSureness, so reordering the names
    // would give the percentages to other friends.
    void friends() {
        QCOMPARE(state.FriendNames[1], QStringLiteral("John"));
        QCOMPARE(state.FriendNames[2], QStringLiteral("Martin"));
        QCOMPARE(state.FriendNames[3], QStringLiteral("Julie"));
        QCOMPARE(state.FriendNames[4], QStringLiteral("Mary"));
    }

    // Corners and rows where the friends differ, so a transposed or shifted
    // table shows.
    void friendSureness_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("friendNumber");
        QTest::addColumn<int>("percent");
        QTest::newRow("level 1, John") << 1 << 1 << 100;
        QTest::newRow("level 3, John") << 3 << 1 << 99;
        QTest::newRow("level 3, Martin") << 3 << 2 << 100;
        QTest::newRow("level 4, Mary") << 4 << 4 << 100;
        QTest::newRow("level 5, Julie") << 5 << 3 << 93;
        QTest::newRow("level 8, Martin") << 8 << 2 << 81;
        QTest::newRow("level 10, John") << 10 << 1 << 40;
        QTest::newRow("level 10, Mary") << 10 << 4 << 65;
        QTest::newRow("level 13, Julie") << 13 << 3 << 25;
        QTest::newRow("level 15, John") << 15 << 1 << 4;
        QTest::newRow("level 15, Julie") << 15 << 3 << 6;
        QTest::newRow("level 15, Mary") << 15 << 4 << 10;
    }
    void friendSureness() {
        QFETCH(int, level);
        QFETCH(int, friendNumber);
        QFETCH(int, percent);
        QCOMPARE(state.FriendSureness[level][friendNumber], percent);
    }

    void answerGridHoldsNineRowsOfNineCapitals() {
        QVERIFY(state.AnswerGrid[0].isEmpty());
        for (int row = 1; row <= 9; ++row) {
            const QString& letters = state.AnswerGrid[row];
            // The answer code tests index these rows up to position 8, so a shorter row would
            // break them too.
            QCOMPARE(letters.size(), 9);
            for (QChar c : letters)
                QVERIFY2(c >= u'A' && c <= u'Z', qPrintable(letters));
        }
    }

    // Slots 1 to 36 hold the digit pairs, and each code names a row and a
    // column from 1 to 9 whose cell is an answer letter; the rest stay empty.
    void answerCodesPointAtAnswerLetters() {
        const QString& digits = state.AnswerCodeDigits;
        QCOMPARE(digits.size(), 72);
        for (int slot = 1; slot <= 36; ++slot) {
            // Has to come before the dereference below; a failed QVERIFY2 leaves the test at once.
            QVERIFY2(state.AnswerCodes[slot].has_value(), qPrintable(QString::number(slot)));
            const int code = *state.AnswerCodes[slot];
            // Slot 1 takes the characters at 0 and 1, slot 36 those at 70 and 71, which uses up
            // all 72.
            QCOMPARE(code, digits.mid(2 * slot - 2, 2).toInt());
            // A code of 47 would mean row 4, column 7, the character at index 6. Two digits cannot
            // give more than 9 for either part, so only the lower bounds need a check.
            const int row = code / 10;
            const int column = code % 10;
            QVERIFY2(row >= 1 && column >= 1, qPrintable(QString::number(code)));
            const QChar letter = state.AnswerGrid[row][column - 1];
            QVERIFY2(letter >= u'A' && letter <= u'D', qPrintable(QString::number(code)));
        }
        for (int slot = 37; slot <= AnswerCodeSlots; ++slot)
            QVERIFY2(!state.AnswerCodes[slot].has_value(), qPrintable(QString::number(slot)));
    }

    // The empty slots must not act as zeros: "00" is refused while the same
    // record with the first listed code passes.
    void codeZeroMatchesNoSlot() {
        // A copy, so the question record written here does not reach the other tests.
        GameState withRecord = state;
        withRecord.QuestionCount = 1;
        // The two records differ only in their last two characters, so the differing results must
        // come from the code. The result 0 stands for no invalid record, 1 for the number of the
        // refused one.
        withRecord.QuestionRecords[1] = QStringLiteral("01######sb") + state.AnswerCodeDigits.left(2);
        QCOMPARE(firstInvalidRecord(withRecord), 0);
        withRecord.QuestionRecords[1] = QStringLiteral("01######sb00");
        QCOMPARE(firstInvalidRecord(withRecord), 1);
    }

    // Every answer letter of the grid can be reached by a code, so each
    // answer position has codes that point at it.
    void everyAnswerCellIsListed() {
        int answerCells = 0;
        for (int row = 1; row <= 9; ++row) {
            for (int column = 1; column <= 9; ++column) {
                const QChar letter = state.AnswerGrid[row][column - 1];
                if (letter < u'A' || letter > u'D')
                    continue;
                ++answerCells;
                // The search skips slot 0, which is not a listed code. The wanted code is wrapped
                // in an optional so that it compares with filled slots by value and never equals
                // an empty one.
                const auto listed = std::find(state.AnswerCodes.begin() + 1, state.AnswerCodes.end(),
                                              std::optional<qint16>(row * 10 + column));
                QVERIFY2(listed != state.AnswerCodes.end(),
                         qPrintable(QStringLiteral("%1%2").arg(row).arg(column)));
            }
        }
        // With 36 answer cells, each found among the codes, and 36 filled slots, no code can be
        // listed twice.
        QCOMPARE(answerCells, 36);
    }
};

// Runs the tests without a GUI application. The .moc file is included below because the Q_OBJECT
// class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TablesTest)
#include "tst_tables.moc"
