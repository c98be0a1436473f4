// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Control.h"
#include "ui/controls/WaitScene.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <optional>

namespace zenvara {

class BoardModel;
class Zoom;

// Light that moves over the stage while the game makes the player wait (see
// WaitScene): a spotlight sweeping the empty question panel before a
// question, rings spreading from the telephone while the friend's phone
// rings, the empty poll columns breathing while the audience votes, a gleam
// across the right answer and over the prize won. It lies over the control
// it plays on and takes no input. Its frame timer runs only while a scene
// shows; the model change that ends the wait stops and hides it at once, so
// the board at rest costs what it did without it.
class WaitMotion : public QWidget {
    Q_OBJECT
public:
    // Frames this far apart, about 30 a second.
    static constexpr int FrameMs = 33;

    WaitMotion(const BoardModel& model, const Zoom& zoom, QWidget* board);

    WaitScene scene() const { return scene_; }
    bool moving() const { return frames_.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    // The scene's seconds since it began.
    double seconds() const { return clock_.elapsed() / 1000.0; }

    const BoardModel& model_;
    const Zoom& zoom_;
    WaitScene scene_ = WaitScene::None;
    std::optional<Control> over_;
    QTimer frames_;
    QElapsedTimer clock_;
};

} // namespace zenvara
