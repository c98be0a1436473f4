// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/questions/BankProblem.h"

#include <QList>
#include <QStringList>
#include <QStringView>

namespace zenvara {

// One row of a table: its fields, and the line of the file (or the row of the
// sheet) it starts on.
struct CsvRow {
    int line = 0;
    QStringList fields;
};

// The rows of a bank's table, read from a CSV file or from a spreadsheet's
// first sheet.
struct CsvTable {
    QList<CsvRow> rows;
    QList<BankProblem> problems;
    // Notes on how the file was read; they do not stop the bank from playing.
    QList<BankProblem> notes;
    // False when a problem stopped the reading before the end of the text.
    bool whole = true;
    // The rows are a spreadsheet's: places are said as cells ("C7").
    bool fromSheet = false;
};

// Reads CSV text as spreadsheets write it: fields separated by `separator`
// (comma, semicolon or tab), rows ended by CR LF, LF or CR. A field in double
// quotes may hold separators, line breaks and doubled quotes ("" for one ");
// a quote inside an unquoted field is an ordinary character. Rows whose
// fields are all blank (an empty line, or ",,," from a spreadsheet) are left
// out. A quote that is never closed, or text after a closing quote, is a
// problem that ends the reading there. At most `rowLimit` rows are read.
CsvTable readCsv(QStringView text, QChar separator, qsizetype rowLimit = -1);

} // namespace zenvara
