// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Control.h"

#include <QHash>
#include <QObject>
#include <QString>

class QWidget;

namespace zenvara {

class Game;

// Forwards the pointer on the watched widgets to the game, by control:
// a left click (press and release on the same control) and every move.
class ControlInput : public QObject {
    Q_OBJECT
public:
    ControlInput(Game& game, QObject* parent);

    void watch(QWidget* widget, Control control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Game& game_;
    QHash<const QObject*, Control> controls_;
    std::optional<Control> pressed_;
};

} // namespace zenvara
