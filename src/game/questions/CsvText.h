// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/questions/BankProblem.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace zenvara {

// The encodings a spreadsheet saves CSV text in.
enum class CsvEncoding { Utf8, Utf16LE, Utf16BE, Windows1256 };

struct CsvText {
    QString text;
    CsvEncoding encoding = CsvEncoding::Utf8;
    // Set when the bytes cannot be read as text at all.
    QList<BankProblem> problems;
    // Said when the encoding had to be guessed.
    QList<BankProblem> notes;
};

// The text of a CSV file: UTF-16 LE or BE when it starts with that byte-order
// mark; UTF-8 when it starts with the UTF-8 mark or is valid UTF-8; otherwise
// the Arabic Windows code page (Windows-1256), which Excel uses for "CSV" on
// an Arabic Windows, with a note saying so. Bytes holding a zero byte without
// a UTF-16 mark are not text.
CsvText decodeCsvText(QByteArrayView bytes);

} // namespace zenvara
