// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/questions/BankProblem.h"

#include <QList>
#include <QStringList>

namespace zenvara::test {

// Where each problem of a bank file stands, as "line:column", in order.
inline QStringList problemPlaces(const QList<BankProblem>& problems) {
    QStringList places;
    for (const BankProblem& p : problems)
        places.append(QStringLiteral("%1:%2").arg(p.line).arg(p.column));
    return places;
}

} // namespace zenvara::test
