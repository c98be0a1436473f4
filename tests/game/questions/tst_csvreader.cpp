// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/questions/CsvReader.h"
#include "support/ProblemPlaces.h"

#include <QTest>

using namespace zenvara;
using namespace zenvara::test;

// Rows as the test compares them: each row's line, then its fields.
using Rows = QList<QStringList>;

namespace {

Rows rowsOf(const CsvTable& table) {
    Rows rows;
    for (const CsvRow& row : table.rows) {
        QStringList fields{QString::number(row.line)};
        for (const QString& field : row.fields)
            fields.append(field);
        rows.append(fields);
    }
    return rows;
}

} // namespace

class CsvReaderTest : public QObject {
    Q_OBJECT

private slots:
    // Problems are given as "line:column" places, and whole is false where reading stopped before
    // the end of the text.
    void reads_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("problems");
        QTest::addColumn<bool>("whole");

        QTest::newRow("LF ends") << QByteArray("a,b\nc,d\n") << Rows{{"1", "a", "b"}, {"2", "c", "d"}}
                                 << QStringList{} << true;
        QTest::newRow("CR LF ends, last line without an end")
            << QByteArray("a,b\r\nc,d") << Rows{{"1", "a", "b"}, {"2", "c", "d"}} << QStringList{} << true;
        QTest::newRow("quoted comma")
            << QByteArray("\"a,b\",c\n") << Rows{{"1", "a,b", "c"}} << QStringList{} << true;
        QTest::newRow("doubled quotes inside a quoted field")
            << QByteArray("\"say \"\"hi\"\"\",\"\"\n") << Rows{{"1", "say \"hi\"", ""}} << QStringList{}
            << true;
        QTest::newRow("line breaks inside a quoted field move the next row's line")
            << QByteArray("\"one\ntwo\r\nthree\",x\nnext,y\n")
            << Rows{{"1", "one\ntwo\r\nthree", "x"}, {"4", "next", "y"}} << QStringList{} << true;
        QTest::newRow("empty lines and blank rows left out, lines still counted")
            << QByteArray("a,b\n\n,,\r\n  ,\" \"\nc,d\n") << Rows{{"1", "a", "b"}, {"5", "c", "d"}}
            << QStringList{} << true;
        QTest::newRow("spaces kept, quote inside an unquoted field kept")
            << QByteArray("  a b ,5\" tall\n") << Rows{{"1", "  a b ", "5\" tall"}} << QStringList{} << true;
        QTest::newRow("empty fields at the ends")
            << QByteArray(",x,\n") << Rows{{"1", "", "x", ""}} << QStringList{} << true;
        QTest::newRow("Arabic text") << QByteArray("\xD8\xA7\xD9\x84\xD9\x83\xD8\xAA\xD9\x84\xD8\xA9,1\n")
                                     << Rows{{"1", "الكتلة", "1"}} << QStringList{} << true;

        QTest::newRow("quote never closed: reported where it opens, reading stops")
            << QByteArray("a,b\nc,\"d\ne,f\n") << Rows{{"1", "a", "b"}} << QStringList{"2:2"} << false;
        QTest::newRow("text after a closing quote: reading stops")
            << QByteArray("a,b\n\"c\"x,d\ne,f\n") << Rows{{"1", "a", "b"}} << QStringList{"2:1"} << false;
        // Empty input is no problem for this reader: it gives no rows and still counts as read
        // whole.
        QTest::newRow("nothing at all") << QByteArray() << Rows{} << QStringList{} << true;
        QTest::newRow("CR ends, and a CR inside a quoted field counts as a line")
            << QByteArray("a,\"b\rc\"\rd,e\r") << Rows{{"1", "a", "b\rc"}, {"3", "d", "e"}} << QStringList{}
            << true;
    }
    void reads() {
        QFETCH(QByteArray, bytes);
        QFETCH(Rows, rows);
        QFETCH(QStringList, problems);
        QFETCH(bool, whole);
        // The bytes are decoded here, since the reader takes text and leaves encodings to its
        // caller.
        const CsvTable table = readCsv(QString::fromUtf8(bytes), u',');
        QCOMPARE(rowsOf(table), rows);
        QCOMPARE(problemPlaces(table.problems), problems);
        QCOMPARE(table.whole, whole);
        for (const BankProblem& p : table.problems) {
            QVERIFY(!p.arabic.isEmpty());
            QVERIFY(!p.english.isEmpty());
        }
    }

    // Semicolons and tabs as separators: the other two are ordinary characters.
    void separators_data() {
        // Both cases expect the quoted separator to stay within its field and the unquoted comma
        // in "d, e" to split nothing.
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("semicolon") << QChar(u';') << Rows{{"1", "a", "b;c", "d, e"}, {"2", "f\tg", "h"}};
        QTest::newRow("tab") << QChar(u'\t') << Rows{{"1", "a", "b\tc", "d, e"}, {"2", "f;g", "h"}};
    }
    void separators() {
        QFETCH(QChar, separator);
        QFETCH(Rows, rows);
        const QString s(separator);
        const QString other = separator == u';' ? QStringLiteral("\t") : QStringLiteral(";");
        const QString text = "a" + s + "\"b" + s + "c\"" + s + "d, e\r\nf" + other + "g" + s + "h\n";
        const CsvTable table = readCsv(text, separator);
        QCOMPARE(rowsOf(table), rows);
        QCOMPARE(table.problems.size(), 0);
    }
};

QTEST_GUILESS_MAIN(CsvReaderTest)
#include "tst_csvreader.moc"
