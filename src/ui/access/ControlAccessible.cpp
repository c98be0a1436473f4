// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/access/ControlAccessible.h"

#include "ui/access/ControlSpeech.h"
#include "ui/access/WindowAccessible.h"
#include "ui/controls/LabelControl.h"
#include "ui/controls/PictureControl.h"
#include "ui/controls/PollChart.h"
#include "ui/controls/WaitMotion.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace zenvara {

namespace {

// The light that plays over the stage during a wait only decorates: a screen
// reader should pass over it, as it passes over anything not shown.
class DecorationAccessible : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Animation) {}
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.focusable = false;
        return state;
    }
};

QAccessibleInterface* controlFactory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (WindowAccessible::serves(*object))
        return new WindowAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String(LabelControl::staticMetaObject.className()) ||
        className == QLatin1String(PictureControl::staticMetaObject.className()) ||
        className == QLatin1String(PollChart::staticMetaObject.className()))
        return new ControlAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String(WaitMotion::staticMetaObject.className()))
        return new DecorationAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

ControlAccessible::ControlAccessible(QWidget* control) : QAccessibleWidget(control) {}

QAccessible::Role ControlAccessible::role() const {
    return speechOf(*widget()).role;
}

QAccessible::State ControlAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    const ControlSpeech speech = speechOf(*widget());
    if (speech.unavailable)
        state.disabled = true;
    if (speech.role == QAccessible::ListItem || speech.role == QAccessible::Button) {
        state.selectable = true;
        state.selected = speech.selected;
    }
    return state;
}

QString ControlAccessible::text(QAccessible::Text kind) const {
    const ControlSpeech speech = speechOf(*widget());
    switch (kind) {
    case QAccessible::Name:
        return spokenText(speech.name);
    case QAccessible::Description:
        return spokenText(speech.description);
    case QAccessible::Accelerator:
        return speech.key;
    default:
        return QAccessibleWidget::text(kind);
    }
}

// A dialog's own text labels the dialog: a screen reader, which reads the
// loose labels of a dialog as it opens, leaves it to the dialog (or to its
// buttons) to say.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
ControlAccessible::relations(QAccessible::Relation match) const {
    auto related = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Label) && isDialogText(*widget()))
        if (QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(widget()->window()))
            related.append({dialog, QAccessible::Label});
    return related;
}

QStringList ControlAccessible::actionNames() const {
    if (speechOf(*widget()).role == QAccessible::Button)
        return {pressAction()};
    return QAccessibleWidget::actionNames();
}

// A press is a left click in the control's middle, posted like the pointer's
// own events so that it takes the same way to the game, and the caller is
// not held while the game waits for the player.
void ControlAccessible::doAction(const QString& action) {
    if (action != pressAction() || role() != QAccessible::Button)
        return QAccessibleWidget::doAction(action);
    QWidget* control = widget();
    const QPointF middle = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(middle);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(
            control, new QMouseEvent(type, middle, global, Qt::LeftButton, held, Qt::NoModifier));
    }
}

QStringList ControlAccessible::keyBindingsForAction(const QString& action) const {
    const QString key = speechOf(*widget()).key;
    if (action == pressAction() && !key.isEmpty())
        return {key};
    return QAccessibleWidget::keyBindingsForAction(action);
}

void installControlAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace zenvara
