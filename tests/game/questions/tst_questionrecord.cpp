// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameState.h"
#include "game/questions/QuestionRecord.h"
#include "support/VirtualPlatform.h"

#include <QTest>

using namespace zenvara;

namespace {

// Tables small enough to read in the test: the listed codes are 16 and 7,
// every other slot is empty.
GameState stateWithCodes16And7() {
    GameState state;
    state.AnswerCodes[1] = 16;
    state.AnswerCodes[2] = 7;
    return state;
}

// Records are numbered from 1, so list entry 0 goes to QuestionRecords[1] and slot 0 is left
// alone. QuestionCount is set to match the list; an empty list gives a count of 0.
void setRecords(GameState& state, const QStringList& records) {
    state.QuestionCount = static_cast<qint16>(records.size());
    for (int r = 1; r <= records.size(); ++r)
        state.QuestionRecords[r] = records[r - 1];
}

} // namespace

// Qt Test runs validation and decoding once for each row of the matching _data method. Every run
// builds its own GameState, so no row depends on what an earlier one left behind.
class QuestionRecordTest : public QObject {
    Q_OBJECT

private slots:
    // firstInvalid is the 1-based number of the first failing record, and 0 means that none fails.
    // "01######sb16" splits into level 01, six marks, flag s, tag b and code 16, which
    // stateWithCodes16And7 lists.
    void validation_data() {
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<int>("firstInvalid");
        QTest::newRow("valid 12-character record") << QStringList{"01######sb16"} << 0;
        QTest::newRow("flag n") << QStringList{"01######nx16"} << 0;
        // The six marks need not be adjacent: other characters, even a space or an Arabic letter,
        // may stand between them and make the record longer than 12 characters.
        QTest::newRow("characters between the marks") << QStringList{"01#a#b##c ع##sb16"} << 0;
        QTest::newRow("five marks") << QStringList{"01#####sb16"} << 1;
        QTest::newRow("seven marks") << QStringList{"01#######sb16"} << 1;
        QTest::newRow("upper-case flag S") << QStringList{"01######Sb16"} << 1;
        QTest::newRow("upper-case flag N") << QStringList{"01######Nb16"} << 1;
        QTest::newRow("upper-case tag") << QStringList{"01######sB16"} << 1;
        QTest::newRow("tag outside the set") << QStringList{"01######sa16"} << 1;
        QTest::newRow("unlisted code") << QStringList{"01######sb61"} << 1;
        // 07 is accepted because its value equals the listed 7, though the two differ as text.
        QTest::newRow("leading zero compares as a number") << QStringList{"01######sb07"} << 0;
        QTest::newRow("space before a code digit") << QStringList{"01######sb 7"} << 1;
        QTest::newRow("space after a code digit") << QStringList{"01######sb7 "} << 1;
        QTest::newRow("letter in the code") << QStringList{"01######sb1x"} << 1;
        QTest::newRow("code 00 matches no empty slot") << QStringList{"01######sb00"} << 1;
        QTest::newRow("empty record") << QStringList{""} << 1;
        QTest::newRow("one level digit") << QStringList{"1######sb16"} << 1;
        QTest::newRow("level in Arabic-Indic digits") << QStringList{"٠١######sb16"} << 1;
        // A level needs two ASCII digits but has no range check here, so 00, 16 and 99 pass.
        QTest::newRow("level 00") << QStringList{"00######sb16"} << 0;
        QTest::newRow("level 16") << QStringList{"16######sb16"} << 0;
        QTest::newRow("level 99") << QStringList{"99######sb16"} << 0;
        QTest::newRow("no records") << QStringList{} << 0;
        // Record 2 has five marks and record 3 an upper-case tag; the answer is 2, the lower
        // number.
        QTest::newRow("first of two failing records reported")
            << QStringList{"01######sb16", "02#####sb16", "03######sB16"} << 2;
        QTest::newRow("failure after passing records")
            << QStringList{"01######sb16", "02######nq07", "03######sb17"} << 3;
    }
    void validation() {
        QFETCH(QStringList, records);
        QFETCH(int, firstInvalid);
        GameState state = stateWithCodes16And7();
        setRecords(state, records);
        QCOMPARE(firstInvalidRecord(state), firstInvalid);
    }

    void badRecordShowsTheErrorBox() {
        GameState state = stateWithCodes16And7();
        // The second record ends in a single code digit, which makes the whole set fail.
        setRecords(state, {"01######sb16", "02######sb1"});
        test::VirtualPlatform platform;
        platform.messageBoxResult = 1;

        QVERIFY(!Validate_Records(state, platform));

        const QString text = QStringLiteral("في هذه المرة فقط يرجي حذف الملف الذي بداية اسمه هو vex");
        QCOMPARE(platform.messageBoxes.size(), 1);
        QCOMPARE(platform.messageBoxes[0].text, text);
        QCOMPARE(platform.messageBoxes[0].caption, QStringLiteral("خطأ"));
        QCOMPARE(platform.messageBoxes[0].style, 16);
        QCOMPARE(state.MsgText, text);
        // The state holds the style as text, while the box itself receives the number 16.
        QCOMPARE(state.MsgStyle, QStringLiteral("16"));
        QCOMPARE(state.MsgResult, 1);
    }

    void goodRecordsShowNothing() {
        GameState state = stateWithCodes16And7();
        setRecords(state, {"01######sb16", "02######nq07"});
        test::VirtualPlatform platform;

        QVERIFY(Validate_Records(state, platform));
        QVERIFY(platform.messageBoxes.isEmpty());
        QVERIFY(state.MsgText.isEmpty());
    }

    // The grid's rows differ from its columns, so reading the code's digits
    // the wrong way round gives another answer.
    void decoding_data() {
        // The code's first digit picks the grid row and its second the column; letters A to D then
        // become "1" to "4". Code 21 reads row 2, column 1, which is D, so the answer is "4".
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("correctAnswer");
        QTest::newRow("row 1, column 1: A") << "01######sb11"
                                            << "1";
        QTest::newRow("row 1, column 2: B") << "01######sb12"
                                            << "2";
        QTest::newRow("row 2, column 1: D") << "01######sb21"
                                            << "4";
        QTest::newRow("row 1, column 3: C") << "01######sb13"
                                            << "3";
        QTest::newRow("last row, last column: B") << "01######sb99"
                                                  << "2";
        // Code 15 reads E, which is outside A to D and gives an empty answer.
        QTest::newRow("filler letter") << "01######sb15"
                                       << "";
        QTest::newRow("level, body, flag and tag take no part") << "15#x#####nq21"
                                                                << "4";
    }
    void decoding() {
        QFETCH(QString, record);
        QFETCH(QString, correctAnswer);
        GameState state;
        // Rows count from 1 but characters in a row from 0, so column 2 is index 1.
        state.AnswerGrid[1] = QStringLiteral("ABCDEFGHI");
        state.AnswerGrid[2] = QStringLiteral("DCBAZZZZZ");
        for (int row = 3; row <= 9; ++row)
            state.AnswerGrid[row] = QStringLiteral("ZZZZZZZZZ");
        // This must follow the loop, which would otherwise overwrite the B with Z. Index 8 is
        // column 9, the cell that code 99 reads.
        state.AnswerGrid[9][8] = u'B';
        // AnswerCodes is left unset: decoding needs only the grid and the record, not a listed
        // code.
        QCOMPARE(decodeCorrectAnswer(state, record), correctAnswer);
    }
};

QTEST_GUILESS_MAIN(QuestionRecordTest)
#include "tst_questionrecord.moc"
