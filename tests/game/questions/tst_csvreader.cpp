#include "game/questions/CsvReader.h"
#include "support/ProblemPlaces.h"

#include <QTest>

using namespace zenvara;
using namespace zenvara::test;

// Rows as the test compares them: each row's line, then its fields; a field
// that was not valid UTF-8 reads "<invalid>", however the decoder replaced it.
using Rows = QList<QStringList>;

namespace {

Rows rowsOf(const CsvTable& table) {
    Rows rows;
    for (const CsvRow& row : table.rows) {
        QStringList fields{QString::number(row.line)};
        for (const QString& field : row.fields)
            fields.append(field.contains(QChar::ReplacementCharacter) ? QStringLiteral("<invalid>") : field);
        rows.append(fields);
    }
    return rows;
}

} // namespace

class CsvReaderTest : public QObject {
    Q_OBJECT

private slots:
    void reads_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("problems");
        QTest::addColumn<bool>("whole");

        QTest::newRow("LF ends") << QByteArray("a,b\nc,d\n") << Rows{{"1", "a", "b"}, {"2", "c", "d"}}
                                 << QStringList{} << true;
        QTest::newRow("CR LF ends, last line without an end")
            << QByteArray("a,b\r\nc,d") << Rows{{"1", "a", "b"}, {"2", "c", "d"}} << QStringList{} << true;
        QTest::newRow("byte-order mark skipped")
            << QByteArray("\xEF\xBB\xBFlevel,x\n1,y\n") << Rows{{"1", "level", "x"}, {"2", "1", "y"}}
            << QStringList{} << true;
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

        QTest::newRow("invalid UTF-8: a lone byte, reading goes on")
            << QByteArray("a,b\nc,\xFF\ne,f\n")
            << Rows{{"1", "a", "b"}, {"2", "c", "<invalid>"}, {"3", "e", "f"}} << QStringList{"2:2"} << true;
        QTest::newRow("invalid UTF-8: overlong slash, and a cut sequence")
            << QByteArray("\xC0\xAF,ok,\xD8\n") << Rows{{"1", "<invalid>", "ok", "<invalid>"}}
            << QStringList{"1:1", "1:3"} << true;
        QTest::newRow("invalid UTF-8: encoded surrogate in a quoted field on its second line")
            << QByteArray("a\n\"x\ny\xED\xA0\x80\",z\n") << Rows{{"1", "a"}, {"2", "<invalid>", "z"}}
            << QStringList{"2:1"} << true;
        QTest::newRow("quote never closed: reported where it opens, reading stops")
            << QByteArray("a,b\nc,\"d\ne,f\n") << Rows{{"1", "a", "b"}} << QStringList{"2:2"} << false;
        QTest::newRow("text after a closing quote: reading stops")
            << QByteArray("a,b\n\"c\"x,d\ne,f\n") << Rows{{"1", "a", "b"}} << QStringList{"2:1"} << false;
        QTest::newRow("nothing at all") << QByteArray() << Rows{} << QStringList{} << true;
        QTest::newRow("only a byte-order mark")
            << QByteArray("\xEF\xBB\xBF") << Rows{} << QStringList{} << true;
    }
    void reads() {
        QFETCH(QByteArray, bytes);
        QFETCH(Rows, rows);
        QFETCH(QStringList, problems);
        QFETCH(bool, whole);
        const CsvTable table = readCsv(bytes);
        QCOMPARE(rowsOf(table), rows);
        QCOMPARE(problemPlaces(table.problems), problems);
        QCOMPARE(table.whole, whole);
        for (const BankProblem& p : table.problems) {
            QVERIFY(!p.arabic.isEmpty());
            QVERIFY(!p.english.isEmpty());
        }
    }
};

QTEST_GUILESS_MAIN(CsvReaderTest)
#include "tst_csvreader.moc"
