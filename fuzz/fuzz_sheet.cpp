// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Spreadsheet banks: the first input byte chooses what the rest is. 0: a
// whole file (the zip container and all it holds); 1, 2, 3: the XML of an
// .xlsx sheet, of its shared strings, or of an .ods content, packed into an
// otherwise good file. Whatever is read stays within the sizes the reader
// allows, every row and problem is placed, and every problem is told in
// both languages.
#include "SheetWriter.h"
#include "game/questions/BankFile.h"
#include "game/questions/SheetReader.h"

#include <cstdlib>

using namespace zenvara;

namespace {

QByteArray packed(int kind, const QByteArray& xml) {
    static const QList<sheets::Sheet> bank{
        {QStringLiteral("bank"),
         {{"level", "question", "answer 1", "answer 2", "answer 3", "answer 4", "correct answer"},
          {"1", "q", "a", "b", "c", "d", "A"}}}};
    QList<sheets::ZipMember> members = kind == 3 ? sheets::odsMembers(bank) : sheets::xlsxMembers(bank);
    const QString part = kind == 1   ? QStringLiteral("xl/worksheets/sheet1.xml")
                         : kind == 2 ? QStringLiteral("xl/sharedStrings.xml")
                                     : QStringLiteral("content.xml");
    // Stored, not compressed: packing costs little beside the reading.
    for (sheets::ZipMember& member : members) {
        member.stored = true;
        if (member.name == part)
            member.contents = xml;
    }
    return sheets::zipArchive(members);
}

void check(const QList<BankProblem>& problems) {
    for (const BankProblem& p : problems)
        if (p.arabic.isEmpty() || p.english.isEmpty() || p.line < 0 || p.column < 0)
            std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const int kind = data[0] % 4;
    const QByteArray file = kind == 0 ? rest : packed(kind, rest);

    const CsvTable table = readSpreadsheet(file);
    if (table.rows.size() > 1000)
        std::abort();
    int lastLine = 0;
    for (const CsvRow& row : table.rows) {
        if (row.line <= lastLine || row.fields.size() > 64 || row.fields.isEmpty())
            std::abort();
        lastLine = row.line;
    }
    check(table.problems);

    const BankFileContents bank = parseBankFile(file);
    check(bank.problems);
    if (bank.problems.isEmpty() && (bank.questions.size() < 15 || bank.questions.size() > 109))
        std::abort();
    return 0;
}
