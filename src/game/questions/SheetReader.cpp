// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/questions/SheetReader.h"

#include "game/questions/SheetParts.h"

namespace zenvara {
namespace sheet {

// Turns the bytes of a zip-based spreadsheet into a CsvTable. readSpreadsheet tells the format by
// the archive's members and hands a SheetFile to the matching reader, which unpacks parts through
// unpack and passes cells to setCell. Cells must come row by row, since only the last row is open
// for filling. Failures are gathered as problems in the same table, which table() finally moves
// out. Passing a row limit sets stopped_, after which setCell takes nothing more and answers
// false.
bool SheetRows::setCell(qint64 row, qint64 column, const QString& text) {
    if (stopped_)
        return false;
    if (row < 1 || column < 1 || column > MaxColumns || text.trimmed().isEmpty())
        return true;
    if (row > MaxRow) {
        problem(QStringLiteral("الورقة أطول من أن تكون بنك أسئلة (صفوفها أكثر من %1).").arg(MaxRow),
                QStringLiteral("the sheet is too long for a question bank (over %1 rows).").arg(MaxRow));
        stopped_ = true;
        return false;
    }
    // Blank cells returned earlier, so a row gets an entry only at its first filled cell, and
    // MaxRows counts filled rows while MaxRow bounds the row number.
    if (table_.rows.isEmpty() || table_.rows.last().line != row) {
        if (table_.rows.size() == MaxRows) {
            problem(
                QStringLiteral("في الورقة أكثر من %1 صف مملوء، ولا يتسع البنك لأكثر من 109 أسئلة.")
                    .arg(MaxRows),
                QStringLiteral("the sheet has more than %1 filled rows; a bank holds at most 109 questions.")
                    .arg(MaxRows),
                BankProblemKind::Level);
            stopped_ = true;
            return false;
        }
        table_.rows.append(CsvRow{int(row), {}});
    }
    QStringList& fields = table_.rows.last().fields;
    // Skipped columns become empty fields: a first cell in column 3 gives two empty fields and
    // then the text.
    while (fields.size() < column)
        fields.append(QString());
    fields[column - 1] = text;
    return true;
}

void SheetRows::problem(const QString& arabic, const QString& english, BankProblemKind kind, int row,
                        int column) {
    table_.problems.append({row, column, arabic, english, kind, true});
    // Other kinds leave the table whole, so a bad cell text doesn't mark the rows as incomplete.
    if (kind == BankProblemKind::File)
        table_.whole = false;
}

CsvTable SheetRows::table() {
    table_.fromSheet = true;
    // A stop for too many filled rows is reported as a Level problem, which leaves whole set, so
    // it is cleared here.
    if (stopped_)
        table_.whole = false;
    // The rows are moved out, so this must be the last call on the object.
    return std::move(table_);
}

bool SheetFile::unpack(const QString& name, bool required, QByteArray& contents) {
    // The limit is what earlier parts left of one shared budget: with 10 bytes left, an 11-byte
    // part is TooLarge.
    switch (zip.read(name, budget_, contents)) {
    case ZipArchive::Status::Read:
        budget_ -= contents.size();
        return true;
    case ZipArchive::Status::Missing:
        // A missing optional part returns false without a problem.
        if (required)
            rows.problem(QStringLiteral("الجدول ناقص: لا يوجد فيه الجزء «%1».").arg(name),
                         QStringLiteral("the spreadsheet is incomplete: it has no part \"%1\".").arg(name));
        return false;
    // The shift by 20 turns bytes into MiB for the message.
    case ZipArchive::Status::TooLarge:
        rows.problem(
            QStringLiteral("الجدول يتمدد عند فك ضغطه إلى أكثر من %1 ميجابايت؛ هذا أكبر مما يحتاجه بنك أسئلة.")
                .arg(MaxUnpacked >> 20),
            QStringLiteral("the spreadsheet unpacks to more than %1 MiB; that is more than a question bank "
                           "needs.")
                .arg(MaxUnpacked >> 20));
        return false;
    case ZipArchive::Status::Damaged:
        break;
    }
    rows.problem(QStringLiteral("الجزء «%1» من الجدول تالف.").arg(name),
                 QStringLiteral("the part \"%1\" of the spreadsheet is damaged.").arg(name));
    return false;
}

void SheetFile::xmlProblem(const QXmlStreamReader& xml, const QString& member) {
    rows.problem(QStringLiteral("الجزء «%1» من الجدول تالف (سطر %2: %3).")
                     .arg(member)
                     .arg(xml.lineNumber())
                     .arg(xml.errorString()),
                 QStringLiteral("the part \"%1\" of the spreadsheet is damaged (line %2: %3).")
                     .arg(member)
                     .arg(xml.lineNumber())
                     .arg(xml.errorString()));
}

} // namespace sheet

// An archive with members starts with a local file header, an empty one directly with its end
// record.
bool isZipArchive(QByteArrayView bytes) {
    return bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06");
}

CsvTable readSpreadsheet(QByteArrayView bytes) {
    sheet::SheetFile file(bytes);
    const auto notASheet = [&file](const QString& arabic, const QString& english) {
        file.rows.problem(arabic + QStringLiteral("؛ ملف الأسئلة جدول محفوظ بصيغة xlsx أو ods أو CSV."),
                          english +
                              QStringLiteral("; a question file is a table saved as .xlsx, .ods or CSV."));
    };
    // Stays empty unless the member exists and fits in 200 bytes; otherwise the later branches
    // decide.
    QByteArray mimeType;
    if (!file.zip.isOpen()) {
        file.rows.problem(QStringLiteral("ملف الجدول تالف أو مقطوع؛ احفظه من جديد."),
                          QStringLiteral("the spreadsheet file is damaged or cut short; save it again."));
    } else if (file.zip.contains(QStringLiteral("xl/workbook.xml"))) {
        sheet::readXlsx(file);
    } else if (file.zip.read(QStringLiteral("mimetype"), 200, mimeType) == ZipArchive::Status::Read &&
               mimeType.startsWith("application/vnd.oasis.opendocument.")) {
        // The prefix matched any OpenDocument type; only the exact spreadsheet type, surrounding
        // whitespace aside, is read.
        if (mimeType.trimmed() == "application/vnd.oasis.opendocument.spreadsheet")
            sheet::readOds(file);
        else
            notASheet(QStringLiteral("الملف مستند OpenDocument وليس جدولا"),
                      QStringLiteral("the file is an OpenDocument file but not a spreadsheet"));
    } else if (file.zip.contains(QStringLiteral("word/document.xml"))) {
        notASheet(QStringLiteral("الملف مستند Word وليس جدولا"),
                  QStringLiteral("the file is a Word document, not a spreadsheet"));
    } else {
        notASheet(QStringLiteral("الملف أرشيف zip وليس جدولا"),
                  QStringLiteral("the file is a zip archive, not a spreadsheet"));
    }
    return file.rows.table();
}

} // namespace zenvara
