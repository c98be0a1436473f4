// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Control.h"

#include <QMainWindow>

namespace zenvara {

class BoardModel;
class ControlInput;
class LabelControl;
class Game;
class ModelBinding;
class PictureStore;
class PictureControl;
class Zoom;
struct LabelStyle;

// The board window FrmBoard2: the menu bar over a fixed 619 x 499 pixel
// board that shows every control of the model at its designed place. It
// follows the model control by control and forwards the player's clicks,
// pointer moves, menu commands and close requests to the game; a key of the
// board is forwarded as the click it stands for (BoardKeys.h), and F10
// opens the menus. The whole board is drawn at the zoom factor, as large as
// the screen has room for.
class BoardWindow : public QMainWindow {
    Q_OBJECT
public:
    BoardWindow(const BoardModel& model, Game& game, const PictureStore& pictures, Zoom& zoom);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool event(QEvent* event) override;
    void applyZoom();
    void fitToScreen();
    void tellOfTheRoom();
    void addControls();
    void addPicture(Control name);
    LabelControl* addLabel(Control name, const LabelStyle& style);
    void addPollChart();
    void prepareOpeningPictures();

    const BoardModel& model_;
    Game& game_;
    const PictureStore& pictures_;
    Zoom& zoom_;
    bool roomNoticeDue_ = false;
    bool roomNoticeGiven_ = false;
    ModelBinding* binding_;
    ControlInput* input_;
    PictureControl* board_;
};

} // namespace zenvara
