// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameState.h"
#include "game/Tables.h"
#include "game/questions/QuestionBank.h"
#include "game/questions/QuestionRecord.h"

#include <QTest>

using namespace zenvara;

// The tests share one state, filled once and afterwards just read, so they do not depend on each
// other's order.
class QuestionBankTest : public QObject {
    Q_OBJECT

    GameState state;

private slots:
    // Qt Test runs this before the other tests and their data functions, so the rows built from
    // the state further down find the bank filled.
    void initTestCase() {
        Fill_Fixed_Tables(state);
        Questions(state);
    }

    void holdsOneShuffledQuestionPerLevelInOrder() {
        QCOMPARE(state.QuestionCount, 15);
        for (int i = 1; i <= 15; ++i) {
            // Records count from 1, and the record of level i stands at index i.
            const QString& record = state.QuestionRecords[i];
            QCOMPARE(record.size(), 12);
            // The level is padded to two digits, so level 7 starts with "07######". Four
            // characters remain, among them the shuffle mark and the code of the correct answer.
            QCOMPARE(record.left(8), QStringLiteral("%1######").arg(i, 2, 10, QChar(u'0')));
            QVERIFY2(shufflesAnswers(record), qPrintable(record));
        }
        // The entry after the last question must be empty, so that nothing stands beyond the
        // count.
        QVERIFY(state.QuestionRecords[16].isEmpty());
        QVERIFY(state.BankQuestion[16].isEmpty());
    }

    // The correct answer of every question is the one stored first.
    void everyRecordPassesAndNamesTheFirstAnswer() {
        // Zero means that no record failed, which cannot be mistaken for a record because they
        // count from 1.
        QCOMPARE(firstInvalidRecord(state), 0);
        for (int i = 1; i <= 15; ++i)
            QCOMPARE(decodeCorrectAnswer(state, state.QuestionRecords[i]), QStringLiteral("1"));
    }

    // The rows pick texts with differing spaces at either end, as well as one with none, so
    // trimming or padding would show.
    void textsKeepTheirSpaces_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("question 15, two leading spaces")
            << state.BankQuestion[15] << "  ما كثافة قطعة من الفلين حجمها مائة سم3 و كتلتها 25 جرام";
        QTest::newRow("question 2, two trailing spaces")
            << state.BankQuestion[2] << " كل ما يلي من الخواص الفيزيائية للمادة ما عدا  ";
        QTest::newRow("question 7") << state.BankQuestion[7] << "  مقدار ما يحتويه الجسم من مادة";
        QTest::newRow("answer 1 of level 1") << state.BankA[1] << " المادة ";
        QTest::newRow("answer 4 of level 5, three trailing spaces") << state.BankD[5] << " الوزن   ";
        QTest::newRow("answer 3 of level 3, no spaces") << state.BankC[3] << "الرائحة";
        QTest::newRow("answer 3 of level 7") << state.BankC[7] << "  الحجم ";
        QTest::newRow("answer 1 of level 15") << state.BankA[15] << "0.25جم/سم3 ";
        QTest::newRow("answer 3 of level 15") << state.BankC[15] << " 4جم/سم3  ";
        QTest::newRow("answer 2 of level 12") << state.BankB[12] << "الحجم(ح)/الكتلة(ك)0 ";
    }
    void textsKeepTheirSpaces() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }
};

QTEST_GUILESS_MAIN(QuestionBankTest)
#include "tst_questionbank.moc"
