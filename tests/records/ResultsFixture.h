// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zenvara {

// Writes `pupils` results files into `folder`, each with `games` games.
void writeClassResults(const QString& folder, int pupils, int games);

} // namespace zenvara
