// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/Control.h"

#include <QWidget>

class QPushButton;

namespace zenvara {

class BackdropWindow;
class BoardModel;
class Game;
class ModelBinding;
class PictureControl;
class PictureStore;
class Zoom;
struct GameState;

// The game's message dialog FrmMsgbox: an icon, a text and the buttons Yes
// and No or OK over its background picture. It opens application-modal when
// the model shows it, centred on the board window (lower at level 16), and
// closes when the model hides it; the game's own wait runs meanwhile. It is
// drawn at the zoom factor, like the board; at level 16 it stands over the
// backdrop, as far below the board's centre as the backdrop is drawn large.
class MessageDialogWindow : public QWidget {
    Q_OBJECT
public:
    MessageDialogWindow(const BoardModel& model, Game& game, const GameState& state,
                        const PictureStore& pictures, QWidget& board, const BackdropWindow& backdrop,
                        const Zoom& zoom);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* addButton(Control name);
    void open();
    void place();
    void applyZoom();

    Game& game_;
    const GameState& state_;
    QWidget& board_;
    const BackdropWindow& backdrop_;
    const BoardModel& model_;
    const Zoom& zoom_;
    ModelBinding* binding_;
    PictureControl* background_;
};

} // namespace zenvara
