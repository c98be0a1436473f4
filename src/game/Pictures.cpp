// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Pictures.h"

namespace zenvara {

namespace {

bool isLifelineIcon(Control control) {
    return control == Control::Ima5050 || control == Control::Imapaf || control == Control::Imaata;
}

// The letter the store adds to a control's name for each look.
QChar suffixOf(Control control, Look look) {
    switch (look) {
    case Look::Rest:
        return {};
    case Look::Lit:
        // `s` marks a lifeline icon as Spent but other controls as Lit, so a lit lifeline icon
        // takes `h` to stay distinct.
        return isLifelineIcon(control) ? u'h' : u's';
    case Look::Spent:
        return u's';
    case Look::Right:
        return u'g';
    case Look::Dark:
        return u'b';
    }
    return {};
}

} // namespace

QString pictureOf(Control control, Look look) {
    const bool lit = look == Look::Lit;
    // A lit ladder step is named by its number, step 5 giving Imamos(5); at rest it falls through
    // to its control name.
    if (const int step = stepOf(control); step != 0 && lit)
        return QStringLiteral("Imamos(%1)").arg(step);
    // These three swap whole names instead of adding a letter; looks other than Lit give the
    // resting name.
    switch (control) {
    case Control::Imafa:
        return lit ? QStringLiteral("Imafinanson") : QStringLiteral("Imafinans");
    case Control::Imayes:
        return lit ? QStringLiteral("Imayon") : QStringLiteral("Imayoff");
    case Control::Imano:
        return lit ? QStringLiteral("Imanon") : QStringLiteral("Imanoff");
    default:
        break;
    }
    const QChar suffix = suffixOf(control, look);
    // Appending a null suffix would put a U+0000 character into the name.
    return suffix.isNull() ? controlName(control) : controlName(control) + suffix;
}

} // namespace zenvara
