// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/CreditLabelStyle.h"

namespace zenvara {

namespace {

// In a right-to-left widget a plain AlignRight would put the text on the left.
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignAbsolute;

const LabelStyle Credit{.sizedToText = true, .alignment = Right | Qt::AlignVCenter};
// The Arabic credit lines stand closer than the board face's descenders and
// ascenders reach: they are set in the compact face.
const LabelStyle ArabicCredit{
    .sizedToText = true, .alignment = Right | Qt::AlignVCenter, .face = Face::Compact};

} // namespace

const LabelStyle& creditLabelStyle(Control credit) {
    return credit == Control::Label1 ? Credit : ArabicCredit;
}

} // namespace zenvara
