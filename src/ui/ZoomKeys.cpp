// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ZoomKeys.h"

#include "ui/Zoom.h"

#include <QKeyEvent>

namespace zenvara {

ZoomKeys::ZoomKeys(Zoom& zoom, QObject* parent) : QObject(parent), zoom_(zoom) {}

bool ZoomKeys::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shift is allowed: plus is a shifted key on many layouts.
    const Qt::KeyboardModifiers others = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (others != Qt::ControlModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoom_.stepIn();
        return true;
    case Qt::Key_Minus:
        zoom_.stepOut();
        return true;
    case Qt::Key_0:
        zoom_.reset();
        return true;
    default:
        return false;
    }
}

} // namespace zenvara
