// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/ReportFigures.h"

#include <QByteArray>
#include <QStringList>

namespace zenvara {

// The teacher's report: one self-contained, printable HTML page in Arabic,
// right to left, with its charts drawn as inline SVG. It loads nothing from
// anywhere. Every text that comes from a results file is escaped.
QByteArray reportHtml(const ReportFigures& figures, const QStringList& skipped);

} // namespace zenvara
