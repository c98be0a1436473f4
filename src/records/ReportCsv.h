// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/ResultsReader.h"

#include <QByteArray>

namespace zenvara {

// The results as CSV (UTF-8 with a byte-order mark, for spreadsheets), one
// row per question asked, oldest game first.
QByteArray resultsCsv(const QList<PlayedGame>& games);

} // namespace zenvara
