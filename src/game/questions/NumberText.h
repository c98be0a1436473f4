// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zenvara {

// A number in decimal with its sign place: a space before a value of zero or
// more, a '-' before a negative one, as the state file and the host-name
// message write numbers.
inline QString withSignPlace(qint64 n) {
    return (n < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + QString::number(n < 0 ? -n : n);
}

} // namespace zenvara
