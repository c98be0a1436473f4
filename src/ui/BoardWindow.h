#pragma once

#include <QMainWindow>

namespace zenvara {

class BoardModel;
class ControlInput;
class Game;
class ModelBinding;
class PictureStore;
class PictureControl;
struct LabelStyle;

// The board window FrmBoard2: the menu bar over a fixed 619 x 499 pixel
// board that shows every control of the model at its designed place. It
// follows the model control by control and forwards the player's clicks,
// pointer moves, menu commands and close requests to the game.
class BoardWindow : public QMainWindow {
    Q_OBJECT
public:
    BoardWindow(const BoardModel& model, Game& game, const PictureStore& pictures);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void addControls();
    void addPicture(const QString& name);
    void addLabel(const QString& name, const LabelStyle& style);
    void addPollChart();
    void prepareOpeningPictures();

    Game& game_;
    const PictureStore& pictures_;
    ModelBinding* binding_;
    ControlInput* input_;
    PictureControl* board_;
};

} // namespace zenvara
