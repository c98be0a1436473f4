#include "ui/controls/CommandButton.h"

#include "game/BoardModel.h"
#include "game/Game.h"
#include "ui/ModelBinding.h"
#include "ui/Zoom.h"
#include "ui/controls/ControlLook.h"

#include <QPushButton>

namespace zenvara {

QPushButton* makeCommandButton(const QString& name, double fontPoints, ModelBinding& binding, Game& game,
                               const Zoom& zoom, QWidget* parent, Qt::LayoutDirection captionDirection) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    binding.bind(name, [button, fontPoints, &zoom, captionDirection](const ControlView& view) {
        placeControl(*button, view, zoom.factor());
        button->setFont(boardFont(fontPoints * zoom.factor()));
        // A left-to-right isolate: the style draws captions in the window's direction.
        button->setText(captionDirection == Qt::LeftToRight ? u'\u2066' + view.text + u'\u2069' : view.text);
        QPalette colours = button->palette();
        colours.setColor(QPalette::Button, windowsColour(view.backColor));
        colours.setColor(QPalette::ButtonText, windowsColour(view.foreColor));
        button->setPalette(colours);
    });
    QObject::connect(button, &QPushButton::clicked, parent, [&game, name] { game.click(name); });
    return button;
}

} // namespace zenvara
