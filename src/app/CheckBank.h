// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zenvara {

// Reads a bank file and prints, in Arabic and English, either every problem
// with its line and column, or the number of questions of each level and a
// warning for each text that the board would cut off.
// Returns the process's exit code: 0 for a bank that can be played, 1 when
// it has problems.
// `name` is what the player called the file; it is read from `readFrom`.
int checkBank(const QString& name, const QString& readFrom);

} // namespace zenvara
