// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace zenvara {

class BoardModel;
class Game;
class ModelBinding;
class Zoom;

// The information dialog FrmHelp: a page of text, a line, the page number and
// the previous and next buttons. It opens application-modal over the board,
// centred on the screen, when the model shows it; its close box and its
// activation go to the game. It grows with the zoom factor.
class InfoDialogWindow : public QWidget {
    Q_OBJECT
public:
    InfoDialogWindow(const BoardModel& model, Game& game, QWidget& board, const Zoom& zoom);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void addPageText();
    void addLine();
    void addPageNumber();
    void open();
    void applyZoom();

    Game& game_;
    QWidget& board_;
    const BoardModel& model_;
    const Zoom& zoom_;
    ModelBinding* binding_;
};

} // namespace zenvara
