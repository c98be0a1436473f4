// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/ControlInput.h"

#include "game/Game.h"

#include <QMouseEvent>
#include <QWidget>

namespace zenvara {

ControlInput::ControlInput(Game& game, QObject* parent) : QObject(parent), game_(game) {}

void ControlInput::watch(QWidget* widget, Control control) {
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    controls_.insert(widget, control);
}

// The game's handlers may wait in nested event loops, so each handler gets a
// copy of the control and nothing here is touched after it returns.
// The events are consumed: otherwise a move over a control would reach the
// board beneath it as well.
bool ControlInput::eventFilter(QObject* watched, QEvent* event) {
    const auto found = controls_.constFind(watched);
    if (found == controls_.constEnd())
        return false;
    const Control control = *found;
    switch (event->type()) {
    case QEvent::MouseMove:
        game_.mouseMove(control);
        return true;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            pressed_ = control;
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = mouse->button() == Qt::LeftButton && pressed_ == control &&
                           static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton)
            pressed_.reset();
        if (click)
            game_.click(control);
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // The second press of a double click makes no second click.
        return true;
    default:
        return false;
    }
}

} // namespace zenvara
