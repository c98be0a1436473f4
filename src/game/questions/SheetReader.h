// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/questions/CsvReader.h"

#include <QByteArrayView>

namespace zenvara {

// Whether the bytes are a zip archive, as .xlsx and .ods files are.
bool isZipArchive(QByteArrayView bytes);

// Reads the first sheet of a spreadsheet file, Office Open XML (.xlsx) or
// OpenDocument (.ods), into rows of cell texts: shared and inline strings,
// numbers as written in the cell's value, empty cells as empty fields, line
// breaks inside a cell kept. Each row's `line` is its row in the sheet. Any
// other zip archive (a Word file, a damaged or cut spreadsheet, one that
// unpacks to more than a bank can need) gives one problem and no rows.
CsvTable readSpreadsheet(QByteArrayView bytes);

} // namespace zenvara
