// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The parts the spreadsheet readers share; used by SheetReader, XlsxSheet
// and OdsSheet only.
#include "game/questions/CsvReader.h"
#include "game/questions/ZipArchive.h"

#include <QXmlStreamReader>

namespace zenvara::sheet {

// Collects a sheet's filled cells into rows, within the sizes a bank can
// need: columns past MaxColumns are ignored, and a sheet with more than
// MaxRows filled rows stops the reading with a problem.
class SheetRows {
public:
    static constexpr qint64 MaxColumns = 64;
    static constexpr int MaxRows = 1000;
    static constexpr qint64 MaxRow = 1 << 24;

    // Empty texts are skipped; false once the reading must stop.
    bool setCell(qint64 row, qint64 column, const QString& text);
    bool stopped() const { return stopped_; }
    void problem(const QString& arabic, const QString& english, BankProblemKind kind = BankProblemKind::File,
                 int row = 0, int column = 0);
    CsvTable table();

private:
    CsvTable table_;
    bool stopped_ = false;
};

// A spreadsheet's zip archive and the rows read from it. What is unpacked,
// all members together, stays within MaxUnpacked bytes.
class SheetFile {
public:
    static constexpr qint64 MaxUnpacked = 48 * 1024 * 1024;

    explicit SheetFile(QByteArrayView bytes) : zip(bytes) {}

    // The member's bytes; false (with the problem told) when it is missing
    // and `required`, damaged, or too large.
    bool unpack(const QString& name, bool required, QByteArray& contents);
    // Tells the problem of a member's XML that cannot be read, once.
    void xmlProblem(const QXmlStreamReader& xml, const QString& member);

    ZipArchive zip;
    SheetRows rows;

private:
    qint64 budget_ = MaxUnpacked;
};

// Reads the first sheet into `file.rows`.
void readXlsx(SheetFile& file);
void readOds(SheetFile& file);

} // namespace zenvara::sheet
