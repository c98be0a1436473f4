// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A bank as a teacher saves it from a spreadsheet: every encoding, separator
// and line end of CSV, the correct answer in each of its notations, and the
// .xlsx and .ods files themselves, all read into the same questions; and
// files that are broken, hostile or of another kind, each told in one problem.
#include "SheetWriter.h"
#include "game/GameState.h"
#include "game/questions/BankFile.h"
#include "support/ProblemPlaces.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace zenvara;
using namespace zenvara::test;

using Table = QList<QStringList>;

namespace {

// The reference bank: Arabic headers, one question a level, texts with a
// comma, a quote, a line break and their own spaces.
Table referenceBank() {
    // Other code here addresses these columns by position: 0 is the level, 1 the question, 2 to 5
    // the answers, 6 the correct answer and 7 the fixed-order mark. The header is row 0, so the
    // question of level n is in row n.
    Table rows{{"المستوى", "السؤال", "الإجابة 1", "الإجابة 2", "الإجابة 3", "الإجابة 4", "الإجابة الصحيحة",
                "ترتيب ثابت"}};
    // Levels 2, 3 and 4 carry a line break, quotes and outer spaces in answers 1, 2 and 3. The
    // correct answer cycles through 1 to 4, so level 4 has 4 and level 5 has 1 again; levels
    // divisible by 5 keep their order.
    for (int level = 1; level <= LevelCount; ++level) {
        const QString n = QString::number(level);
        rows.append({n, QStringLiteral("ما كثافة الجسم %1، بالجرام؟").arg(n),
                     level == 2 ? QStringLiteral("سطر أول\nسطر ثان") : QStringLiteral("أ") + n,
                     level == 3 ? QStringLiteral("قال \"نعم\"") : QStringLiteral("ب") + n,
                     level == 4 ? QStringLiteral("  بمسافات  ") : QStringLiteral("ج") + n,
                     QStringLiteral("د") + n, QString::number((level - 1) % 4 + 1),
                     level % 5 == 0 ? QStringLiteral("نعم") : QString()});
    }
    return rows;
}

// The correct answers written in another notation.
Table withAnswers(Table rows, const QStringList& notation) {
    // Row 0 is skipped because it holds the headers. Column 6 must still hold digits from 1 to 4,
    // and the notation needs four entries, since the digit less one is the index: level 6 has
    // correct answer 2, so {"A", "b", "C", "d"} turns it into "b".
    for (qsizetype r = 1; r < rows.size(); ++r)
        rows[r][6] = notation[rows[r][6].toInt() - 1];
    return rows;
}

// Writes the table as CSV text with the given separator and line end. Encoding is left to the
// caller, so one text can be saved in several encodings.
QString csvText(const Table& rows, QChar separator, const QString& lineEnd) {
    QString text;
    for (const QStringList& row : rows) {
        QStringList fields;
        for (QString field : row) {
            // A comma forces quotes even where the separator is a semicolon or a tab. Inner quotes
            // are doubled before the outer ones are added, so say "hi" becomes "say ""hi""". A
            // line break inside a field stays LF whatever the line end of the rows is.
            if (field.contains(separator) || field.contains(u'"') || field.contains(u'\n') ||
                field.contains(u','))
                field = u'"' + field.replace(u'"', QStringLiteral("\"\"")) + u'"';
            fields.append(field);
        }
        // The last row gets a line end too.
        text += fields.join(separator) + lineEnd;
    }
    return text;
}

// The mark is raw bytes set in front of the encoded text. The encoder writes no byte-order mark of
// its own by default, so leaving the argument out gives a file without one.
QByteArray encoded(const QString& text, const char* encoding, QByteArrayView mark = {}) {
    // The encoding is looked up by name. Windows-1256 is not among Qt's built-in encodings, so the
    // tests that use it need a Qt that can supply it, for instance one built with ICU.
    QStringEncoder encoder(encoding);
    return mark.toByteArray() + QByteArray(encoder.encode(text));
}

// Packs the table in memory as a workbook with one sheet. The first style flag chooses shared over
// inline strings, the second number cells over numbers written as text.
QByteArray xlsx(const Table& rows, sheets::SheetStyle style) {
    return sheets::zipArchive(sheets::xlsxMembers({{QStringLiteral("bank"), rows}}, style));
}

QByteArray ods(const Table& rows, sheets::SheetStyle style) {
    return sheets::zipArchive(sheets::odsMembers({{QStringLiteral("bank"), rows}}, style));
}

// An .ods as an office suite saves one: every row padded with empty cells to
// the sheet's last column, and the empty rows to its end declared at once.
QByteArray odsWithRepeats(const Table& rows) {
    // The third member must be the part that holds the table rows. If the order of the members
    // changed, the replacements below would find nothing, and the test would quietly read a plain
    // file.
    QList<sheets::ZipMember> members = sheets::odsMembers({{QStringLiteral("bank"), rows}});
    QByteArray& content = members[2].contents;
    // This replacement has to come before the next one, which adds a row with the same closing tag
    // that must not be padded as well. The 8 columns of the bank and 16376 more make 16384, the
    // width the added row declares.
    content.replace("</table:table-row>",
                    "<table:table-cell table:number-columns-repeated=\"16376\"/></table:table-row>");
    // These few bytes stand for about 17 billion cells (1048559 rows of 16384), so a reader that
    // expanded the repeats would run out of memory.
    content.replace("</table:table>", "<table:table-row table:number-rows-repeated=\"1048559\">"
                                      "<table:table-cell table:number-columns-repeated=\"16384\"/>"
                                      "</table:table-row></table:table>");
    return sheets::zipArchive(members);
}

// The questions as the test compares them, one line each.
QStringList questionsOf(const BankFileContents& bank) {
    // Texts go in untrimmed, so a lost space or line break makes the lines differ, and so does a
    // change in the order of the questions.
    QStringList lines;
    for (const WrittenQuestion& q : bank.questions)
        lines.append(QStringList{QString::number(q.level), q.question, q.answers[0], q.answers[1],
                                 q.answers[2], q.answers[3], QString::number(q.correct),
                                 q.keepOrder ? "keep" : "shuffle"}
                         .join(u'|'));
    return lines;
}

// Comparing texts rather than a count lets a failed comparison show what the reader complained
// about.
QStringList englishOf(const QList<BankProblem>& problems) {
    QStringList texts;
    for (const BankProblem& p : problems)
        texts.append(englishDescription(p));
    return texts;
}

// A workbook whose parts are given; the rest as a minimal .xlsx has them.
QByteArray xlsxWithParts(const QList<sheets::ZipMember>& replaced) {
    // Parts are matched by their full name. One that matches takes the place of the original,
    // while one that does not is added at the end, so a misspelt name would leave the original
    // part in force.
    QList<sheets::ZipMember> members = sheets::xlsxMembers({{QStringLiteral("bank"), referenceBank()}});
    for (const sheets::ZipMember& part : replaced) {
        auto same = std::find_if(members.begin(), members.end(),
                                 [&part](const sheets::ZipMember& m) { return m.name == part.name; });
        if (same != members.end())
            *same = part;
        else
            members.append(part);
    }
    return sheets::zipArchive(members);
}

// The archive with the unpacked size its headers declare for one member
// changed, as a hostile file may lie about it.
QByteArray withDeclaredSize(QByteArray zip, const QByteArray& member, quint32 size) {
    // Finds headers by their signature, then changes those whose name is the wanted member. The
    // offsets count from the signature, because the two kinds of header lay out the same fields
    // differently.
    const auto patch = [&](const QByteArray& signature, int nameLengthAt, int nameAt, int sizeAt) {
        for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 4)) {
            // The length is stored low byte first. Reading the bytes as unsigned keeps a value of
            // 128 or more from turning negative before the two are joined.
            const int nameLength = quint8(zip[at + nameLengthAt]) | quint8(zip[at + nameLengthAt + 1]) << 8;
            if (zip.mid(at + nameAt, nameLength) != member)
                continue;
            // The size is also written low byte first: 1000 is 0x3E8 and becomes E8 03 00 00.
            for (int b = 0; b < 4; ++b)
                zip[at + sizeAt + b] = char(size >> (8 * b));
        }
    };
    // A zip file states the size twice. Changing both copies makes them agree, so the false size
    // is met whichever one a reader looks at.
    patch(QByteArray("PK\x03\x04"), 26, 30, 22); // local header
    patch(QByteArray("PK\x01\x02"), 28, 46, 24); // central directory
    return zip;
}

} // namespace

// Most files are built in memory and parsed from their bytes. The broken ones go through a real
// file on disk, because that test also looks at what reading leaves in the folder.
class BankFormatsTest : public QObject {
    Q_OBJECT

private slots:
    // An empty note means that the reader should have nothing to remark; otherwise the one note it
    // gives must contain this text.
    void sameQuestionsAsTheReference_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("note");

        const Table bank = referenceBank();
        const QString utf8 = csvText(bank, u',', QStringLiteral("\r\n"));
        QTest::newRow("CSV UTF-8, CR LF") << utf8.toUtf8() << QString();
        QTest::newRow("CSV UTF-8 with byte-order mark")
            << encoded(utf8, "UTF-8", "\xEF\xBB\xBF") << QString();
        QTest::newRow("Unicode text: UTF-16 LE, tabs")
            << encoded(csvText(bank, u'\t', QStringLiteral("\r\n")), "UTF-16LE", "\xFF\xFE") << QString();
        QTest::newRow("UTF-16 BE, semicolons")
            << encoded(csvText(bank, u';', QStringLiteral("\n")), "UTF-16BE", "\xFE\xFF") << QString();
        // Windows-1256 text carries no mark that names its encoding, so the reader has to work it
        // out and is expected to tell the user which one it took.
        QTest::newRow("Arabic Windows CSV (Windows-1256)")
            << encoded(utf8, "windows-1256") << QStringLiteral("Windows-1256");
        QTest::newRow("Windows-1256, semicolons, CR ends")
            << encoded(csvText(bank, u';', QStringLiteral("\r")), "windows-1256")
            << QStringLiteral("Windows-1256");
        QTest::newRow("semicolons, LF ends")
            << csvText(bank, u';', QStringLiteral("\n")).toUtf8() << QString();
        QTest::newRow("tabs (.tsv), CR ends")
            << csvText(bank, u'\t', QStringLiteral("\r")).toUtf8() << QString();
        QTest::newRow("correct answer as board letters")
            << csvText(withAnswers(bank, {"أ", "ب", "ج", "د"}), u',', QStringLiteral("\n")).toUtf8()
            << QString();
        QTest::newRow("correct answer as Latin letters, either case")
            << csvText(withAnswers(bank, {"A", "b", "C", "d"}), u',', QStringLiteral("\n")).toUtf8()
            << QString();
        // Bare alef stands for answer 1 and the digits for 2 to 4, so one file mixes two
        // notations.
        QTest::newRow("correct answer as Arabic-Indic digits, alef without hamza")
            << csvText(withAnswers(bank, {"ا", "٢", "٣", "٤"}), u',', QStringLiteral("\n")).toUtf8()
            << QString();
        QTest::newRow("xlsx, shared strings, number cells") << xlsx(bank, {true, true}) << QString();
        QTest::newRow("xlsx, inline strings, number cells") << xlsx(bank, {false, true}) << QString();
        QTest::newRow("xlsx, numbers as text") << xlsx(bank, {true, false}) << QString();
        QTest::newRow("xlsx, board letters")
            << xlsx(withAnswers(bank, {"أ", "ب", "ج", "د"}), {}) << QString();
        QTest::newRow("ods, number cells") << ods(bank, {true, true}) << QString();
        QTest::newRow("ods, numbers as text") << ods(bank, {true, false}) << QString();
        QTest::newRow("ods with repeated empty cells and a million empty rows")
            << odsWithRepeats(bank) << QString();
        // Each header gets a second part that names no column, so the Arabic part alone has to
        // identify it. The first cell is then overwritten to pair the Arabic name with its English
        // one.
        Table bilingual = bank;
        for (QString& name : bilingual[0])
            name += QStringLiteral(" / x");
        bilingual[0][0] = QStringLiteral("المستوى / level");
        QTest::newRow("bilingual header cells") << xlsx(bilingual, {}) << QString();
    }
    void sameQuestionsAsTheReference() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, note);
        // The reference is checked before it is used. Without that, two files that both failed to
        // give questions would compare as equal.
        const BankFileContents reference = parseBankFile(csvText(referenceBank(), u',', "\n").toUtf8());
        QCOMPARE(englishOf(reference.problems), QStringList{});
        QCOMPARE(reference.questions.size(), LevelCount);

        const BankFileContents bank = parseBankFile(bytes);
        QCOMPARE(englishOf(bank.problems), QStringList{});
        QCOMPARE(questionsOf(bank), questionsOf(reference));
        // The count is settled first, since a failed comparison leaves the function and first()
        // must not be called on an empty list.
        QCOMPARE(bank.notes.size(), note.isEmpty() ? 0 : 1);
        if (!note.isEmpty())
            QVERIFY2(bank.notes.first().english.contains(note), qPrintable(bank.notes.first().english));
    }

    // A problem in a spreadsheet is placed by its cell.
    void sheetProblemsNameTheCell() {
        // Indexes count from 0 and cells from 1, with the header in sheet row 1: bank[7][6] is
        // cell G8 and bank[3][1] is B4. The later row is spoiled first, yet the problems are
        // expected in sheet order.
        Table bank = referenceBank();
        bank[7][6] = QStringLiteral("هـ");
        bank[3][1].clear();
        const QStringList expected{
            "cell B4: the question is empty.",
            "cell G8: the correct answer is a number from 1 to 4, a letter أ ب ج د, or A "
            "B C D, not \"هـ\"."};
        QCOMPARE(englishOf(parseBankFile(xlsx(bank, {})).problems), expected);
        QCOMPARE(englishOf(parseBankFile(ods(bank, {})).problems), expected);
    }

    // Each file ends in one problem that names its cause, and reading it
    // writes nothing: the folder holds the file alone afterwards, whatever
    // names its members carry.
    void brokenAndHostileFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("says");

        // The directory of a zip file stands at its end, so half the file has lost it. Cutting 40
        // bytes off the .ods below removes the 22-byte end record and part of what precedes it.
        const QByteArray good = xlsx(referenceBank(), {});
        QTest::newRow("truncated xlsx") << good.left(good.size() / 2) << "damaged or cut short";
        QTest::newRow("truncated ods") << ods(referenceBank(), {}).chopped(40) << "damaged or cut short";
        // 64 MiB of spaces in the sheet, a few tens of kilobytes packed.
        QTest::newRow("zip bomb") << xlsxWithParts({{QStringLiteral("xl/worksheets/sheet1.xml"),
                                                     QByteArray(64 << 20, ' ')}})
                                  << "unpacks to more than";
        // The headers promise 1000 bytes while 67108864 come out, so the limit must hold against
        // the bytes really unpacked and not just the declared size.
        QTest::newRow("zip bomb declaring a small size")
            << withDeclaredSize(
                   xlsxWithParts({{QStringLiteral("xl/worksheets/sheet1.xml"), QByteArray(64 << 20, ' ')}}),
                   "xl/worksheets/sheet1.xml", 1000)
            << "unpacks to more than";
        // Here a million row elements really stand in the XML, each with a number and no cells.
        // The .ods case further down declares its million with a single repeated row.
        QByteArray millionRows =
            "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
            "<sheetData>";
        for (int r = 1; r <= 1000000; ++r)
            millionRows += "<row r=\"" + QByteArray::number(r) + "\"/>";
        millionRows += "</sheetData></worksheet>";
        QTest::newRow("xlsx sheet of a million empty rows")
            << xlsxWithParts({{QStringLiteral("xl/worksheets/sheet1.xml"), millionRows}}) << "sheet is empty";
        QList<sheets::ZipMember> emptyOds = sheets::odsMembers({{QStringLiteral("bank"), {}}});
        emptyOds[2].contents.replace("</table:table>",
                                     "<table:table-row table:number-rows-repeated=\"1000000\">"
                                     "<table:table-cell/></table:table-row></table:table>");
        QTest::newRow("ods sheet of a million empty rows")
            << sheets::zipArchive(emptyOds) << "sheet is empty";
        // The workbook part is replaced by one that lists no sheets, and the second member is
        // added under a name that leads one folder up, where the test looks afterwards.
        QTest::newRow("xlsx with no sheet, a member named outside the folder")
            << xlsxWithParts(
                   {{QStringLiteral("xl/workbook.xml"),
                     "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                     "<sheets/></workbook>"},
                    {QStringLiteral("../written-outside.txt"), "x"}})
            << "has no sheet";
        // The start of a PNG file: its signature and header chunk.
        static const char png[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0";
        // The length is given because the array has zero bytes inside, at which a plain C string
        // would end. The one taken off is the terminator the literal adds.
        QTest::newRow("CSV that is really a PNG") << QByteArray(png, sizeof png - 1) << "picture (PNG)";
        QTest::newRow("Word document")
            << sheets::zipArchive({{QStringLiteral("word/document.xml"), "<w:document/>"}})
            << "Word document";
        QTest::newRow("old Office file")
            << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 rest") << "old Office";
        // In UTF-16 each tab and digit has a zero byte beside it, and there is no mark at the
        // start to explain them.
        QTest::newRow("UTF-16 text without its byte-order mark")
            << encoded(csvText(referenceBank(), u'\t', "\r\n"), "UTF-16LE") << "not text";
        // This is valid text and even has a comma to split on, so it can be refused only for its
        // header row.
        QTest::newRow("a letter, not a table") << QByteArray("Dear students,\nthe test is on Monday.\n")
                                               << "names none of a question bank's columns";
    }
    void brokenAndHostileFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, says);
        // The bank lies one folder below the temporary one. A member named with "../" would then
        // land in the parent, which is still temporary and is listed below.
        QTemporaryDir parent;
        QVERIFY(QDir(parent.path()).mkdir(QStringLiteral("bank")));
        const QString folder = parent.filePath(QStringLiteral("bank"));
        // The name ends in .xlsx for the CSV, .ods, PNG and Word bytes too, so the expected
        // messages can come only from the contents.
        const QString path = folder + QStringLiteral("/bank.xlsx");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();

        const BankFileContents bank = readBankFile(path);
        QCOMPARE(bank.problems.size(), 1);
        QVERIFY2(bank.problems.first().english.contains(says), qPrintable(bank.problems.first().english));
        QVERIFY(!bank.problems.first().arabic.isEmpty());
        QCOMPARE(bank.questions.size(), 0);
        // Hidden entries are listed as well, so a leftover temporary or lock file would also fail
        // the test.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("bank.xlsx")});
        QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("bank")});
    }
};

// The tests need no window, so this main creates a core application. The .moc file is included
// below it because a class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(BankFormatsTest)
#include "tst_bankformats.moc"
