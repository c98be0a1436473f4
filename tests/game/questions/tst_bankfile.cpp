// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameState.h"
#include "game/Tables.h"
#include "game/questions/BankFile.h"
#include "game/questions/BankSource.h"
#include "game/questions/QuestionBank.h"
#include "game/questions/QuestionRecord.h"
#include "support/ProblemPlaces.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace zenvara;
using namespace zenvara::test;

using Table = QList<QStringList>;

namespace {

const QStringList EnglishHeader{"level",    "question", "answer 1",      "answer 2",
                                "answer 3", "answer 4", "correct answer"};

// A good bank: the header, then level 1 to 15 in order (so level L stands on
// line L + 1), the correct answer of level L being answer (L - 1) % 4 + 1.
Table goodBank() {
    Table rows{EnglishHeader};
    for (int level = 1; level <= LevelCount; ++level) {
        const QString n = QString::number(level);
        rows.append({n, QStringLiteral("question ") + n, u'a' + n, u'b' + n, u'c' + n, u'd' + n,
                     QString::number((level - 1) % 4 + 1)});
    }
    return rows;
}

// The rows as a spreadsheet saves them: every field quoted, CR LF ends.
QByteArray csv(const Table& rows) {
    QByteArray bytes;
    for (const QStringList& row : rows) {
        QStringList quoted;
        for (QString field : row)
            quoted.append(u'"' + field.replace(u'"', QStringLiteral("\"\"")) + u'"');
        bytes += quoted.join(u',').toUtf8() + "\r\n";
    }
    return bytes;
}

// The questions are the built-in bank's, in order, each on the row after the
// previous one, with the texts as `written` makes them.
void compareWithBuiltIn(const QList<WrittenQuestion>& questions,
                        const std::function<QString(const QString&)>& written) {
    GameState state;
    Fill_Fixed_Tables(state);
    Questions(state);
    QCOMPARE(questions.size(), qsizetype(state.QuestionCount));
    for (int r = 1; r <= state.QuestionCount; ++r) {
        const WrittenQuestion& q = questions[r - 1];
        const QString& record = state.QuestionRecords[r];
        QCOMPARE(q.line, r + 1);
        QCOMPARE(q.level, recordLevel(record));
        QCOMPARE(q.question, written(state.BankQuestion[r]));
        QCOMPARE(q.answers, (std::array<QString, 4>{written(state.BankA[r]), written(state.BankB[r]),
                                                    written(state.BankC[r]), written(state.BankD[r])}));
        QCOMPARE(QString::number(q.correct), decodeCorrectAnswer(state, record));
        QCOMPARE(q.keepOrder, !shufflesAnswers(record));
    }
}

} // namespace

class BankFileTest : public QObject {
    Q_OBJECT

private slots:
    // Each row breaks one rule of a good bank; the problems are listed by
    // "line:column" (0 for the whole file or row), and the first one's English
    // text must name what is wrong.
    void problems_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<QString>("firstSays");

        Table t = goodBank();
        t[0].removeAt(6);
        QTest::newRow("missing column") << csv(t) << QStringList{"1:0"} << "correct answer";
        t = goodBank();
        t[0][3] = QStringLiteral("answer 1");
        QTest::newRow("column named twice, another missing")
            << csv(t) << QStringList{"1:4", "1:0"} << "twice";
        t = goodBank();
        t[4][0] = QStringLiteral("0");
        QTest::newRow("level 0, so level 4 has no question")
            << csv(t) << QStringList{"5:1", "0:0"} << "\"0\"";
        t = goodBank();
        t.append({"16", "q", "a", "b", "c", "d", "1"});
        QTest::newRow("level 16") << csv(t) << QStringList{"17:1"} << "1 to 15";
        t = goodBank();
        t.append({"-1", "q", "a", "b", "c", "d", "1"});
        t.append({"2.5", "q", "a", "b", "c", "d", "1"});
        QTest::newRow("level not a whole number") << csv(t) << QStringList{"17:1", "18:1"} << "\"-1\"";
        t = goodBank();
        t.removeAt(7);
        QTest::newRow("a level with no question") << csv(t) << QStringList{"0:0"} << "level 7";
        t = goodBank();
        for (int i = 0; i < RecordCapacity + 1 - LevelCount; ++i)
            t.append({"3", QStringLiteral("more %1").arg(i), "a", "b", "c", "d", "2"});
        QTest::newRow("110 questions") << csv(t) << QStringList{"111:0"} << "110";
        t = goodBank();
        t[2][5] = QStringLiteral("  b2 ");
        QTest::newRow("an answer equal to another but for spaces")
            << csv(t) << QStringList{"3:6"} << "answer 4 is the same as answer 2";
        t = goodBank();
        t[9][1] = QStringLiteral("   ");
        t[9][4] = QString();
        QTest::newRow("empty question and answer")
            << csv(t) << QStringList{"10:2", "10:5"} << "question is empty";
        t = goodBank();
        t[1][6] = QStringLiteral("5");
        t[2][6] = QString();
        QTest::newRow("correct answer outside 1 to 4") << csv(t) << QStringList{"2:7", "3:7"} << "\"5\"";
        t = goodBank();
        t[0].append(QStringLiteral("keep order"));
        t[6].append(QStringLiteral("maybe"));
        QTest::newRow("keep order neither yes nor no") << csv(t) << QStringList{"7:8"} << "maybe";
        QByteArray bytes = csv(goodBank());
        bytes.replace("question 12", "question \xFF");
        // Without the mark such a file is read as Arabic Windows text instead.
        QTest::newRow("invalid UTF-8 after a UTF-8 byte-order mark")
            << "\xEF\xBB\xBF" + bytes << QStringList{"0:0"} << "bytes that are not UTF-8";
        bytes = csv(goodBank());
        bytes.replace("\"question 3\"", "\"question 3");
        QTest::newRow("broken quoting stops the reading: only that is told")
            << bytes << QStringList{"4:2"} << "closing quote";
        bytes = csv(goodBank());
        bytes.chop(2);
        bytes += ",\"open";
        QTest::newRow("quote never closed") << bytes << QStringList{"16:8"} << "never closed";
        QTest::newRow("empty file") << QByteArray() << QStringList{"0:0"} << "empty";
        QTest::newRow("header only: every level lacks a question")
            << csv({EnglishHeader}) << QStringList(LevelCount, QStringLiteral("0:0")) << "level 1 has";
    }
    void problems() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, places);
        QFETCH(QString, firstSays);
        const BankFileContents bank = parseBankFile(bytes);
        QCOMPARE(problemPlaces(bank.problems), places);
        QVERIFY2(bank.problems.first().english.contains(firstSays),
                 qPrintable(bank.problems.first().english));
        for (const BankProblem& p : bank.problems)
            QVERIFY(!p.arabic.isEmpty() && !p.english.isEmpty());
    }

    // A problem's place as the player reads it, in both languages.
    void descriptions_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("arabic");
        QTest::addColumn<QString>("english");
        QTest::newRow("the whole file") << 0 << 0 << "نص"
                                        << "text";
        QTest::newRow("a whole row") << 4 << 0 << "السطر 4: نص"
                                     << "line 4: text";
        QTest::newRow("a cell") << 12 << 7 << "السطر 12، العمود 7 (G): نص"
                                << "line 12, column 7 (G): text";
        QTest::newRow("a cell past Z") << 3 << 28 << "السطر 3، العمود 28 (AB): نص"
                                       << "line 3, column 28 (AB): text";
    }
    void descriptions() {
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(QString, arabic);
        QFETCH(QString, english);
        const BankProblem problem{line, column, QStringLiteral("نص"), QStringLiteral("text")};
        QCOMPARE(arabicDescription(problem), arabic);
        QCOMPARE(englishDescription(problem), english);
    }

    // Arabic headers in another order with an extra column, spelled with and
    // without hamza, Arabic-Indic digits, and texts with their spaces.
    void arabicHeadersAndWrittenValues() {
        Table t{{"ملاحظات", "الإجابة الصحيحة", "السؤال", "الاجابة ١", "الإجابة 2", "الإجابة 3", "الإجابة 4",
                 "المستوي", "ترتيب ثابت"}};
        for (int level = 1; level <= LevelCount; ++level)
            t.append({"note", level == 2 ? "٤" : "1", QStringLiteral("  سؤال %1 ").arg(level), "أ", "ب", "ج",
                      "د", QString::number(level),
                      level == 3   ? "نعم"
                      : level == 4 ? "Yes"
                      : level == 5 ? "لا"
                                   : ""});
        const BankFileContents bank = parseBankFile(csv(t));
        QCOMPARE(problemPlaces(bank.problems), QStringList{});
        QCOMPARE(bank.questions.size(), LevelCount);
        const WrittenQuestion& second = bank.questions[1];
        QCOMPARE(second.level, 2);
        QCOMPARE(second.correct, 4);
        QCOMPARE(second.question, QStringLiteral("  سؤال 2 "));
        QCOMPARE(second.answers, (std::array<QString, 4>{"أ", "ب", "ج", "د"}));
        QCOMPARE(second.line, 3);
        QList<bool> kept;
        for (const WrittenQuestion& q : bank.questions)
            kept.append(q.keepOrder);
        QCOMPARE(kept.mid(0, 6), (QList<bool>{false, false, true, true, false, false}));
    }

    // The records made for a bank pass the record check, and each decodes
    // to its question's correct answer, with its level and answer order.
    // 109 questions, so that every tag and every code of each position is used.
    void recordsPassTheCheckAndDecodeToTheCorrectAnswer() {
        QList<WrittenQuestion> questions;
        for (int i = 0; i < RecordCapacity; ++i) {
            WrittenQuestion q;
            q.level = i % LevelCount + 1;
            q.question = QStringLiteral("q%1").arg(i);
            q.answers = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
            q.correct = (i / 3) % 4 + 1;
            q.keepOrder = i % 5 == 0;
            questions.append(q);
        }
        GameState state;
        Fill_Fixed_Tables(state);
        fillBank(state, questions);
        QCOMPARE(state.QuestionCount, qint16(RecordCapacity));
        QCOMPARE(firstInvalidRecord(state), 0);
        QSet<QString> codes;
        for (int r = 1; r <= RecordCapacity; ++r) {
            const WrittenQuestion& q = questions[r - 1];
            const QString& record = state.QuestionRecords[r];
            QCOMPARE(recordLevel(record), q.level);
            QCOMPARE(decodeCorrectAnswer(state, record), QString::number(q.correct));
            QCOMPARE(shufflesAnswers(record), !q.keepOrder);
            QCOMPARE(state.BankQuestion[r], q.question);
            codes.insert(record.right(2));
        }
        QCOMPARE(codes.size(), 36); // every listed code
    }

    // The example of the built-in bank holds exactly the built-in questions;
    // the other example holds three questions for every level.
    void exampleBanks() {
        const BankFileContents builtIn =
            readBankFile(QStringLiteral(ZENVARA_EXAMPLES_DIR "/bank-builtin.csv"));
        QCOMPARE(problemPlaces(builtIn.problems), QStringList{});
        compareWithBuiltIn(builtIn.questions, [](const QString& text) { return text; });
        if (QTest::currentTestFailed())
            return;

        const BankFileContents density =
            readBankFile(QStringLiteral(ZENVARA_EXAMPLES_DIR "/bank-density.csv"));
        QCOMPARE(problemPlaces(density.problems), QStringList{});
        const Array1<int, LevelCount> perLevel = questionsPerLevel(density.questions);
        for (int level = 1; level <= LevelCount; ++level)
            QCOMPARE(perLevel[level], 3);
    }

    // The spreadsheet templates hold the built-in questions, their texts
    // without the outer spaces, under headers in both languages; their
    // second sheet (the note on the columns) is not read as questions.
    void templates_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("xlsx") << QStringLiteral(ZENVARA_EXAMPLES_DIR "/bank-template.xlsx");
        QTest::newRow("ods") << QStringLiteral(ZENVARA_EXAMPLES_DIR "/bank-template.ods");
    }
    void templates() {
        QFETCH(QString, file);
        const BankFileContents bank = readBankFile(file);
        QCOMPARE(problemPlaces(bank.problems), QStringList{});
        compareWithBuiltIn(bank.questions, [](const QString& text) { return text.trimmed(); });
    }

    // A bank's state file name: safe characters only, the same for the same
    // file reached by another path, different for a namesake elsewhere.
    void stateName() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("one/two")));
        const QString first = dir.filePath(QStringLiteral("one/وحدة 1 (density)&x.csv"));
        const QString namesake = dir.filePath(QStringLiteral("one/two/وحدة 1 (density)&x.csv"));
        for (const QString& path : {first, namesake}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString name = bankStateName(first);
        QVERIFY2(
            QRegularExpression(QStringLiteral("^وحدة_1__density__x-[0-9a-f]{8}$")).match(name).hasMatch(),
            qPrintable(name));
        QCOMPARE(bankStateName(dir.filePath(QStringLiteral("one/two/../وحدة 1 (density)&x.csv"))), name);
        QVERIFY(QFile::link(first, dir.filePath(QStringLiteral("link.csv"))));
        QCOMPARE(bankStateName(dir.filePath(QStringLiteral("link.csv"))).right(8), name.right(8));
        QVERIFY(bankStateName(namesake) != name);
        QCOMPARE(bankStateName(dir.filePath(QString(200, u'x') + QStringLiteral(".csv"))).size(), 40 + 1 + 8);
    }
};

QTEST_GUILESS_MAIN(BankFileTest)
#include "tst_bankfile.moc"
