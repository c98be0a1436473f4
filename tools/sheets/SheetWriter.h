// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace zenvara::sheets {

// A sheet to write: its name and its rows of cell texts.
struct Sheet {
    QString name;
    QList<QStringList> rows;
};

struct SheetStyle {
    // .xlsx only: texts in the shared strings part, or inline in each cell.
    bool sharedStrings = true;
    // Cells holding a whole number are written as number cells.
    bool numbers = true;
};

struct ZipMember {
    QString name;
    QByteArray contents;
    // Stored without compression (an OpenDocument file's "mimetype" must be).
    bool stored = false;
};

// A zip archive of the members, in order, made in memory with zlib.
QByteArray zipArchive(const QList<ZipMember>& members);

// The members of a workbook holding the sheets, the first sheet first.
QList<ZipMember> xlsxMembers(const QList<Sheet>& sheets, SheetStyle style = {});
QList<ZipMember> odsMembers(const QList<Sheet>& sheets, SheetStyle style = {});

} // namespace zenvara::sheets
