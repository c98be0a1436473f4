#include "ui/BoardKeys.h"

#include <QKeyEvent>

namespace zenvara {

namespace {

QString answerKey(const QKeyEvent& event) {
    // Arabic keyboards may give the Arabic-Indic digits; digitValue reads every script's.
    if (event.text().size() != 1)
        return {};
    const int digit = event.text().front().digitValue();
    if (digit < 1 || digit > 4)
        return {};
    return QStringLiteral("Lbl") + QChar(u'a' + digit - 1);
}

} // namespace

QString boardKeyControl(const QKeyEvent& event) {
    // Shift is allowed: some layouts give their digits with it.
    if (event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return {};
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("Imayes");
    case Qt::Key_Escape:
        return QStringLiteral("Imano");
    case Qt::Key_F2:
        return QStringLiteral("Ima5050");
    case Qt::Key_F3:
        return QStringLiteral("Imapaf");
    case Qt::Key_F4:
        return QStringLiteral("Imaata");
    case Qt::Key_F5:
        return QStringLiteral("LblQuit");
    default:
        return answerKey(event);
    }
}

QKeySequence menuItemShortcut(const QString& item) {
    if (item == QLatin1String("mexit"))
        return QKeySequence(Qt::CTRL | Qt::Key_Q);
    if (item == QLatin1String("minfo"))
        return QKeySequence(Qt::Key_F1);
    return {};
}

} // namespace zenvara
