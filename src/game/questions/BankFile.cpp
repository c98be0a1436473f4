// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/questions/BankFile.h"

#include "game/GameState.h"
#include "game/questions/CsvReader.h"
#include "game/questions/CsvText.h"
#include "game/questions/SheetReader.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace zenvara {
namespace {

// A bank of 109 questions takes some tens of kilobytes, as CSV or as a
// spreadsheet; a larger file is not a bank, and reading stops before it can
// cost much memory.
constexpr qint64 MaxFileSize = 8 * 1024 * 1024;

// These values index ColumnNames and columns_. Question and the four answers must stay next to
// each other, because readQuestion() computes Answer1 + a and Question + t, and ColumnCount must
// stay last.
enum Column { Level, Question, Answer1, Answer2, Answer3, Answer4, Correct, KeepOrder, ColumnCount };

struct ColumnName {
    const char* english;
    const char* arabic;
};

// In the order of Column. The names appear as written in the problem messages; for matching they
// go through comparable() on both sides, so they can be spelled readably here.
constexpr std::array<ColumnName, ColumnCount> ColumnNames{{
    {"level", "المستوى"},
    {"question", "السؤال"},
    {"answer 1", "الإجابة 1"},
    {"answer 2", "الإجابة 2"},
    {"answer 3", "الإجابة 3"},
    {"answer 4", "الإجابة 4"},
    {"correct answer", "الإجابة الصحيحة"},
    {"keep order", "ترتيب ثابت"},
}};

QString english(Column c) {
    return QString::fromUtf8(ColumnNames[c].english);
}

QString arabic(Column c) {
    return QString::fromUtf8(ColumnNames[c].arabic);
}

// Arabic-Indic and extended Arabic-Indic digits as ASCII digits.
QChar asciiDigit(QChar c) {
    // The digits of each block lie in sequence, so the distance from its zero is the value: U+0665
    // minus U+0660 is 5, giving '5'.
    if (c >= QChar(0x0660) && c <= QChar(0x0669))
        return QChar(u'0' + (c.unicode() - 0x0660));
    if (c >= QChar(0x06F0) && c <= QChar(0x06F9))
        return QChar(u'0' + (c.unicode() - 0x06F0));
    return c;
}

// A header name or a cell's word in the form in which it is compared:
// lower case, without spaces, '_', '-', tatweel and vowel marks, with one
// form of alef, yaa and taa marbuta and ASCII digits. So "Answer_1",
// "الاجابة ١" and "الإجابة 1" are the same name.
QString comparable(const QString& text) {
    QString key;
    for (QChar c : text.toLower()) {
        c = asciiDigit(c);
        if (c.isSpace() || c == u'_' || c == u'-' || c == QChar(0x0640) ||
            c.category() == QChar::Mark_NonSpacing)
            continue;
        // Runs after the marks are dropped, so an alef followed by a separate hamza mark ends as
        // the same bare alef as the single-character form. "الإجابة 1" becomes "الاجابه1".
        if (c == QChar(0x0623) || c == QChar(0x0625) || c == QChar(0x0622) || c == QChar(0x0671))
            c = QChar(0x0627);
        else if (c == QChar(0x0649))
            c = QChar(0x064A);
        else if (c == QChar(0x0629))
            c = QChar(0x0647);
        key += c;
    }
    return key;
}

// Digits only (ASCII or Arabic-Indic), with spaces around them at most.
std::optional<int> wholeNumber(const QString& cell) {
    const QString digits = cell.trimmed();
    // Four digits keep the value at 9999 or less, so the sum below cannot overflow. "0005" is read
    // as 5, while "00005" is refused.
    if (digits.isEmpty() || digits.size() > 4)
        return std::nullopt;
    int value = 0;
    for (QChar c : digits) {
        c = asciiDigit(c);
        // A sign or a decimal point ends here too, so "-3" and "5.0" are not whole numbers.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// The correct answer as a number, a board letter (أ ب ج د) or a Latin letter.
std::optional<int> answerNumber(const QString& cell) {
    // A number is returned even when it names no answer, such as 7; numberIn() checks the range
    // and reports it.
    if (const std::optional<int> number = wholeNumber(cell))
        return number;
    const QString word = comparable(cell);
    // The first letter is a bare alef because comparable() has already turned أ into it.
    static const std::array<QString, 4> arabicLetters{QStringLiteral("ا"), QStringLiteral("ب"),
                                                      QStringLiteral("ج"), QStringLiteral("د")};
    // "C" arrives as "c", which is 'a' + 2, so the result is 3.
    for (int a = 0; a < 4; ++a)
        if (word == arabicLetters[a] || word == QChar(u'a' + a))
            return a + 1;
    return std::nullopt;
}

// The parts of a header cell: "المستوى / level" names the column in both languages.
QStringList headerNames(const QString& cell) {
    QStringList names;
    // A line break inside the cell separates names just as a slash does. Spaces around each part
    // vanish in comparable().
    for (const QString& part : cell.split(QRegularExpression(QStringLiteral("[/\n]"))))
        names.append(comparable(part));
    return names;
}

bool isEmptyText(const QString& text) {
    return text.trimmed().isEmpty();
}

// Turns a table into questions and a list of problems. It goes on after a faulty row so that one
// pass reports the faults of the whole table. read() moves the result out, so a reader is used for
// one call only.
class BankReader {
public:
    explicit BankReader(CsvTable table) : table_(std::move(table)) {
        // What went wrong while the table was being read comes first in the list, and also keeps
        // read() from adding that an empty table is empty.
        contents_.problems = table_.problems;
        contents_.notes = table_.notes;
    }

    BankFileContents read() {
        if (table_.rows.isEmpty()) {
            if (contents_.problems.isEmpty() && table_.fromSheet)
                problem(
                    BankProblemKind::File, 0, 0,
                    QStringLiteral("الورقة الأولى فارغة؛ يبدأ بنك الأسئلة بصف عناوين الأعمدة."),
                    QStringLiteral("the first sheet is empty; a question bank begins with a header row."));
            else if (contents_.problems.isEmpty())
                problem(BankProblemKind::File, 0, 0,
                        QStringLiteral("الملف فارغ؛ يبدأ ملف الأسئلة بسطر عناوين الأعمدة."),
                        QStringLiteral("the file is empty; a question file begins with a header row."));
            return std::move(contents_);
        }
        // Without the required columns every row would fail in the same way, so the header's
        // problems are returned alone.
        if (!findColumns(table_.rows.first()))
            return std::move(contents_);
        // Row 0 is the header, so the row index is also the question's number. The place in the
        // file is told by row.line instead.
        for (qsizetype r = 1; r < table_.rows.size(); ++r)
            readQuestion(table_.rows[r], int(r));
        // A file whose reading stopped early lacks rows for reasons told already.
        if (table_.whole)
            checkEveryLevelAsked();
        return std::move(contents_);
    }

private:
    // Columns are counted from 1, as in columns_. A 0 for the line or the column means the problem
    // has no such place, for example a level that no row asks.
    void problem(BankProblemKind kind, int line, int column, const QString& arabicText,
                 const QString& englishText) {
        contents_.problems.append({line, column, arabicText, englishText, kind, table_.fromSheet});
    }

    bool findColumns(const CsvRow& header) {
        // 0 means not found, which is why positions are stored as f + 1.
        columns_.fill(0);
        for (int f = 0; f < header.fields.size(); ++f) {
            const QStringList names = headerNames(header.fields[f]);
            for (int c = 0; c < ColumnCount; ++c) {
                const Column column = Column(c);
                // A heading that matches no known name is passed over, so a table may carry extra
                // columns, and the known ones may stand in any order.
                if (!names.contains(comparable(english(column))) &&
                    !names.contains(comparable(arabic(column))))
                    continue;
                // The first column of that name stays in use. The repeat is reported but does not
                // make the header incomplete, so the rows are still read.
                if (columns_[c] != 0)
                    problem(BankProblemKind::Header, header.line, f + 1,
                            QStringLiteral("العمود «%1» مكرر؛ ورد أولا في العمود %2.")
                                .arg(arabic(column))
                                .arg(columns_[c]),
                            QStringLiteral("the column \"%1\" appears twice; it first stands in column %2.")
                                .arg(english(column))
                                .arg(columns_[c]));
                else
                    columns_[c] = f + 1;
            }
        }
        // One problem for the whole file replaces a separate one for each missing column.
        if (std::all_of(columns_.begin(), columns_.end(), [](int f) { return f == 0; })) {
            problem(
                BankProblemKind::File, header.line, 0,
                QStringLiteral("السطر الأول لا يسمي أيا من أعمدة بنك الأسئلة، فالملف ليس جدول أسئلة؛ "
                               "ابدأ من القالب في مجلد الأمثلة."),
                QStringLiteral("the first row names none of a question bank's columns, so the file is not "
                               "a question table; start from the template in the examples folder."));
            return false;
        }
        bool complete = true;
        for (int c = 0; c < ColumnCount; ++c) {
            // "keep order" may be missing; keepsOrder() then answers false for each row.
            if (columns_[c] != 0 || c == KeepOrder)
                continue;
            complete = false;
            problem(BankProblemKind::Header, header.line, 0,
                    QStringLiteral("لا يوجد في سطر العناوين عمود «%1» (%2).")
                        .arg(arabic(Column(c)), english(Column(c))),
                    QStringLiteral("the header row has no column \"%1\" (%2).")
                        .arg(english(Column(c)), arabic(Column(c))));
        }
        return complete;
    }

    QString cell(const CsvRow& row, Column c) const {
        const int f = columns_[c];
        // A row can be shorter than the header. With the correct answer in column 7 and only 6
        // fields in the row, the cell reads as empty and is reported like an empty one.
        return f >= 1 && f <= row.fields.size() ? row.fields[f - 1] : QString();
    }

    void readQuestion(const CsvRow& row, int number) {
        // Compared again at the end: a row is kept only if none of the checks in between added a
        // problem.
        const qsizetype problemsBefore = contents_.problems.size();
        // Equality reports the overflow once, at the first row past the limit. Later rows are
        // still checked but not kept. Faulty rows count towards the number as well.
        if (number == RecordCapacity + 1)
            problem(BankProblemKind::Level, row.line, 0,
                    QStringLiteral("هذا هو السؤال رقم %1، ولا يتسع البنك لأكثر من %2 سؤال.")
                        .arg(number)
                        .arg(RecordCapacity),
                    QStringLiteral("this is question %1; a bank holds at most %2 questions.")
                        .arg(number)
                        .arg(RecordCapacity));

        WrittenQuestion q;
        q.line = row.line;
        q.level = numberIn(row, Level, wholeNumber(cell(row, Level)), LevelCount,
                           QStringLiteral("المستوى عدد صحيح من 1 إلى 15"),
                           QStringLiteral("the level is a whole number from 1 to 15"));
        q.question =
            text(row, Question, QStringLiteral("نص السؤال فارغ."), QStringLiteral("the question is empty."));
        for (int a = 0; a < 4; ++a)
            q.answers[a] = text(row, Column(Answer1 + a), QStringLiteral("نص الإجابة %1 فارغ.").arg(a + 1),
                                QStringLiteral("answer %1 is empty.").arg(a + 1));
        checkAnswersDiffer(row, q);
        q.correct = numberIn(
            row, Correct, answerNumber(cell(row, Correct)), 4,
            QStringLiteral("الإجابة الصحيحة رقم من 1 إلى 4، أو حرف من أ ب ج د، أو من A B C D"),
            QStringLiteral("the correct answer is a number from 1 to 4, a letter أ ب ج د, or A B C D"));
        q.keepOrder = keepsOrder(row);
        // Entry 0 is the column of the question and 1 to 4 those of the answers, so the place of
        // each text in the file stays known after reading.
        for (int t = 0; t < 5; ++t)
            q.textColumns[t] = columns_[Question + t];
        if (contents_.problems.size() == problemsBefore && number <= RecordCapacity)
            contents_.questions.append(q);
    }

    // The value read from the column, when it is 1 to `last`.
    int numberIn(const CsvRow& row, Column c, std::optional<int> value, int last, const QString& arabicRule,
                 const QString& englishRule) {
        // A cell that is not a number and a number out of range are handled alike: both "abc" and
        // 16 as a level lead to the problem below.
        if (value && *value >= 1 && *value <= last)
            return *value;
        const QString written = cell(row, c);
        problem(c == Level ? BankProblemKind::Level : BankProblemKind::CorrectAnswer, row.line, columns_[c],
                QStringLiteral("%1، والمكتوب هنا «%2».").arg(arabicRule, written.trimmed()),
                QStringLiteral("%1, not \"%2\".").arg(englishRule, written.trimmed()));
        // Only a filler: the problem just added keeps the row out of the questions.
        return 0;
    }

    QString text(const CsvRow& row, Column c, const QString& arabicEmpty, const QString& englishEmpty) {
        const QString written = cell(row, c);
        if (isEmptyText(written))
            problem(BankProblemKind::Wording, row.line, columns_[c], arabicEmpty, englishEmpty);
        // Returned as written, with any spaces at its ends; trimming serves only the test for
        // emptiness.
        return written;
    }

    // Two answers that read the same on the board would leave the player no
    // way to tell the correct one.
    void checkAnswersDiffer(const CsvRow& row, const WrittenQuestion& q) {
        for (int a = 1; a < 4; ++a) {
            for (int b = 0; b < a; ++b) {
                // Empty answers are skipped because text() has reported them. simplified() trims
                // the ends and joins runs of white space, so "10  km" and "10 km" count as the
                // same, while a difference in case still tells two answers apart.
                if (isEmptyText(q.answers[a]) || q.answers[a].simplified() != q.answers[b].simplified())
                    continue;
                problem(BankProblemKind::Wording, row.line, columns_[Answer1 + a],
                        QStringLiteral("الإجابة %1 هي نفسها الإجابة %2.").arg(a + 1).arg(b + 1),
                        QStringLiteral("answer %1 is the same as answer %2.").arg(a + 1).arg(b + 1));
                // Each answer is reported once, against the first one it repeats: if 1, 2 and 3
                // are equal, 2 and 3 are each reported as the same as 1.
                break;
            }
        }
    }

    bool keepsOrder(const CsvRow& row) {
        if (columns_[KeepOrder] == 0)
            return false;
        const QString written = cell(row, KeepOrder);
        // Folding lets "NO", "Yes" and the Arabic-Indic digits for 0 and 1 pass as well.
        const QString word = comparable(written);
        if (word.isEmpty() || word == u"no" || word == u"0" || word == comparable(QStringLiteral("لا")))
            return false;
        if (word == u"yes" || word == u"1" || word == comparable(QStringLiteral("نعم")))
            return true;
        // Any other word is a problem rather than a silent "no", so the row is not kept.
        problem(BankProblemKind::KeepOrder, row.line, columns_[KeepOrder],
                QStringLiteral("خانة «ترتيب ثابت» تقبل «نعم» أو «لا» أو تُترك فارغة، والمكتوب هنا «%1».")
                    .arg(written.trimmed()),
                QStringLiteral("\"keep order\" takes \"yes\", \"no\" or nothing, not \"%1\".")
                    .arg(written.trimmed()));
        return false;
    }

    // Levels whose questions all had problems were reported with them.
    void checkEveryLevelAsked() {
        // One slot more than there are levels, so a level is its own index and slot 0 stays
        // unused.
        std::array<bool, LevelCount + 1> written{};
        // Goes through the table's rows, not the accepted questions: a level 4 row dropped for an
        // empty answer still counts, and the user is not also told that level 4 has no question.
        for (qsizetype r = 1; r < table_.rows.size(); ++r) {
            const std::optional<int> level = wholeNumber(cell(table_.rows[r], Level));
            if (level && *level >= 1 && *level <= LevelCount)
                written[*level] = true;
        }
        for (int level = 1; level <= LevelCount; ++level)
            if (!written[level])
                problem(
                    BankProblemKind::Level, 0, 0,
                    QStringLiteral(
                        "لا يوجد سؤال للمستوى %1؛ يحتاج كل مستوى من 1 إلى 15 إلى سؤال واحد على الأقل.")
                        .arg(level),
                    QStringLiteral("level %1 has no question; every level from 1 to 15 needs at least one.")
                        .arg(level));
    }

    CsvTable table_;
    std::array<int, ColumnCount> columns_{};
    BankFileContents contents_;
};

// The separator of a CSV text: the one of comma, semicolon and tab that
// splits its header row into the most known column names (a comma when none
// does, so the header's check tells what is missing).
QChar csvSeparator(QStringView text) {
    QChar best = u',';
    qsizetype bestCount = 0;
    for (QChar separator : {u',', u';', u'\t'}) {
        // Judging by the header alone keeps commas and semicolons inside the question texts from
        // swaying the choice.
        const CsvTable header = readCsv(text, separator, 1);
        if (header.rows.isEmpty())
            continue;
        qsizetype count = 0;
        for (const QString& field : header.rows.first().fields)
            for (int c = 0; c < ColumnCount; ++c)
                if (headerNames(field).contains(comparable(english(Column(c)))) ||
                    headerNames(field).contains(comparable(arabic(Column(c)))))
                    ++count;
        // Strictly greater, so on a tie the earlier separator stays. "level;question;answer 1" is
        // a single unknown name when split at commas and counts 0, but split at semicolons it
        // counts 3.
        if (count > bestCount) {
            best = separator;
            bestCount = count;
        }
    }
    return best;
}

// Files a teacher may pick by mistake, known by their first bytes.
std::optional<BankProblem> wrongFileKind(QByteArrayView bytes) {
    struct Kind {
        QByteArrayView start;
        const char16_t* arabic;
        const char16_t* english;
    };
    static const std::array<Kind, 6> kinds{{
        {"\x89PNG", u"الملف صورة (PNG)", u"the file is a picture (PNG)"},
        {"\xFF\xD8\xFF", u"الملف صورة (JPEG)", u"the file is a picture (JPEG)"},
        {"GIF8", u"الملف صورة (GIF)", u"the file is a picture (GIF)"},
        {"%PDF", u"الملف مستند PDF", u"the file is a PDF document"},
        {"\xD0\xCF\x11\xE0", u"الملف بصيغة Office القديمة (xls أو doc)",
         u"the file is in the old Office format (.xls or .doc)"},
        {"{\\rtf", u"الملف مستند RTF", u"the file is an RTF document"},
    }};
    // Only the beginning is compared, so the file's name and ending play no part.
    for (const Kind& kind : kinds)
        if (bytes.startsWith(kind.start))
            return BankProblem{
                0, 0,
                QString::fromUtf16(kind.arabic) +
                    QStringLiteral("، وليس جدول أسئلة؛ احفظ الجدول بصيغة xlsx أو ods أو CSV."),
                QString::fromUtf16(kind.english) +
                    QStringLiteral(", not a question table; save the table as .xlsx, .ods or CSV."),
                BankProblemKind::File};
    // No match does not make the file a table; decodeCsvText() still has to accept the bytes as
    // text.
    return std::nullopt;
}

} // namespace

// The order of the tests matters: .xlsx and .ods files are zip archives and go to the spreadsheet
// reader, known wrong kinds get a message naming what they are, and whatever is left is tried as
// CSV text.
BankFileContents parseBankFile(QByteArrayView bytes) {
    if (isZipArchive(bytes))
        return BankReader(readSpreadsheet(bytes)).read();
    if (const std::optional<BankProblem> wrong = wrongFileKind(bytes)) {
        BankFileContents contents;
        contents.problems.append(*wrong);
        return contents;
    }
    const CsvText text = decodeCsvText(bytes);
    // Text that could not be decoded properly is not split into rows, so its problems are not
    // followed by misleading ones about columns.
    if (!text.problems.isEmpty()) {
        BankFileContents contents;
        contents.problems = text.problems;
        return contents;
    }
    CsvTable table = readCsv(text.text, csvSeparator(text.text));
    // Must happen before the table is handed over, because BankReader copies the notes in its
    // constructor. The decoder's notes come first.
    table.notes = text.notes + table.notes;
    return BankReader(std::move(table)).read();
}

BankFileContents readBankFile(const QString& path) {
    const QFileInfo info(path);
    BankFileContents unreadable;
    // Only a regular file is read: a pipe of that name could block for ever.
    if (!info.isFile()) {
        unreadable.problems.append({0, 0, QStringLiteral("لا يوجد ملف بهذا الاسم."),
                                    QStringLiteral("there is no file of that name.")});
        return unreadable;
    }
    // A file of exactly the limit is still read. In the message the shift by 20 turns bytes into
    // MiB: 8388608 becomes 8.
    if (info.size() > MaxFileSize) {
        unreadable.problems.append(
            {0, 0,
             QStringLiteral("الملف أكبر من أن يكون ملف أسئلة (أكثر من %1 ميجابايت).").arg(MaxFileSize >> 20),
             QStringLiteral("the file is too large for a question file (over %1 MiB).")
                 .arg(MaxFileSize >> 20)});
        return unreadable;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        unreadable.problems.append(
            {0, 0, QStringLiteral("تعذر فتح الملف للقراءة."),
             QStringLiteral("the file cannot be opened: %1.").arg(file.errorString())});
        return unreadable;
    }
    // QIODevice::read reserves all the bytes it is allowed at once: asking
    // for no more than the file holds spares a small bank the whole limit.
    return parseBankFile(file.read(std::min(file.size(), MaxFileSize)));
}

// Levels index the counts directly, so each question needs a level from 1 to LevelCount, as
// BankReader ensures for those it keeps. A level without questions stays at 0.
Array1<int, LevelCount> questionsPerLevel(const QList<WrittenQuestion>& questions) {
    Array1<int, LevelCount> counts{};
    for (const WrittenQuestion& q : questions)
        ++counts[q.level];
    return counts;
}

} // namespace zenvara
