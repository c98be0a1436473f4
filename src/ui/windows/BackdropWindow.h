// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace zenvara {

class BoardModel;
class Game;
class ModelBinding;
class PictureControl;
class PictureStore;
class Zoom;

// The backdrop Form1: a 1024 x 768 pixel picture in a window without border
// buttons, centred on the screen, shown and hidden as the model says; drawn
// at the zoom factor, or smaller where the screen has no room for that.
class BackdropWindow : public QWidget {
    Q_OBJECT
public:
    BackdropWindow(const BoardModel& model, Game& game, const PictureStore& pictures, const Zoom& zoom);

    // How many times its design's size the picture is drawn.
    double scale() const { return scale_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QPaintEngine* paintEngine() const override;

private:
    void applyZoom();
    void showPicture();

    Game& game_;
    const Zoom& zoom_;
    ModelBinding* binding_;
    PictureControl* picture_;
    double scale_ = 1;
    // Whether the window system draws the picture, as the window's background.
    bool drawnByServer_ = false;
    QSize drawnAt_; // the window's size the server's picture was painted at
};

} // namespace zenvara
