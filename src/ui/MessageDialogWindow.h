#pragma once

#include <QWidget>

class QPushButton;

namespace zenvara {

class BoardModel;
class Game;
class ModelBinding;
class PictureControl;
class PictureStore;
struct GameState;

// The game's message dialog FrmMsgbox: an icon, a text and the buttons Yes
// and No or OK over its background picture. It opens application-modal when
// the model shows it, centred on the board window (lower at level 16), and
// closes when the model hides it; the game's own wait runs meanwhile.
class MessageDialogWindow : public QWidget {
    Q_OBJECT
public:
    MessageDialogWindow(const BoardModel& model, Game& game, const GameState& state,
                        const PictureStore& pictures, QWidget& board);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* addButton(const QString& name);
    void open();

    Game& game_;
    const GameState& state_;
    QWidget& board_;
    ModelBinding* binding_;
    PictureControl* background_;
};

} // namespace zenvara
