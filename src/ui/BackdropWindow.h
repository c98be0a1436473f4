#pragma once

#include <QWidget>

namespace zenvara {

class BoardModel;
class Game;
class ModelBinding;
class PictureStore;

// The backdrop Form1: a 1024 x 768 pixel picture in a window without border
// buttons, centred on the screen, shown and hidden as the model says.
class BackdropWindow : public QWidget {
    Q_OBJECT
public:
    BackdropWindow(const BoardModel& model, Game& game, const PictureStore& pictures);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Game& game_;
    ModelBinding* binding_;
};

} // namespace zenvara
