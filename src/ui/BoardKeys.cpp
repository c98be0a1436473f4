// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/BoardKeys.h"

#include <QKeyEvent>

namespace zenvara {

namespace {

std::optional<Control> answerKey(const QKeyEvent& event) {
    // Arabic keyboards may give the Arabic-Indic digits; digitValue reads every script's.
    if (event.text().size() != 1)
        return {};
    const int digit = event.text().front().digitValue();
    if (digit < 1 || digit > 4)
        return {};
    return answerLabel(digit);
}

} // namespace

std::optional<Control> boardKeyControl(const QKeyEvent& event) {
    // Shift is allowed: some layouts give their digits with it.
    if (event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return {};
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Control::Imayes;
    case Qt::Key_Escape:
        return Control::Imano;
    case Qt::Key_F2:
        return Control::Ima5050;
    case Qt::Key_F3:
        return Control::Imapaf;
    case Qt::Key_F4:
        return Control::Imaata;
    case Qt::Key_F5:
        return Control::LblQuit;
    default:
        return answerKey(event);
    }
}

QKeySequence menuItemShortcut(Control item) {
    if (item == Control::mexit)
        return QKeySequence(Qt::CTRL | Qt::Key_Q);
    if (item == Control::minfo)
        return QKeySequence(Qt::Key_F1);
    return {};
}

} // namespace zenvara
