#pragma once

#include "game/questions/BankProblem.h"

#include <QByteArrayView>
#include <QList>
#include <QStringList>

namespace zenvara {

// One row of a CSV file: its fields, and the line of the file it starts on.
struct CsvRow {
    int line = 0;
    QStringList fields;
};

struct CsvTable {
    QList<CsvRow> rows;
    QList<BankProblem> problems;
    // False when a problem stopped the reading before the end of the text.
    bool whole = true;
};

// Reads CSV text as spreadsheets write it: UTF-8 (a byte-order mark at the
// start is skipped), fields separated by commas, rows ended by CR LF or LF.
// A field in double quotes may hold commas, line breaks and doubled quotes
// ("" for one "); a quote inside an unquoted field is an ordinary character.
// Rows whose fields are all blank (an empty line, or ",,," from a spreadsheet)
// are left out. A field that is not valid UTF-8 is a problem and reading goes
// on; a quote that is never closed, or text after a closing quote, is a
// problem that ends the reading there.
CsvTable readCsv(QByteArrayView bytes);

} // namespace zenvara
