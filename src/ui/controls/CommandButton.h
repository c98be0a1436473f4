#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace zenvara {

class Game;
class ModelBinding;

// A dialog's command button: the model's place, caption (an ampersand marks
// its access key) and colours in the board's font; a click is a click on that
// control for the game.
QPushButton* makeCommandButton(const QString& name, double fontPoints, ModelBinding& binding, Game& game,
                               QWidget* parent);

} // namespace zenvara
