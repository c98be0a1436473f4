#include "ui/BackdropWindow.h"

#include "game/BoardModel.h"
#include "game/Game.h"
#include "ui/ModelBinding.h"
#include "ui/WindowPlacement.h"
#include "ui/controls/PictureControl.h"

#include <QCloseEvent>

namespace zenvara {

namespace {

const QString Backdrop = QStringLiteral("Form1");

// The 1024 x 768 screen its picture fills; the design's outer size of
// 15240 x 11400 twips counts a Windows frame around it.
constexpr QSize ContentSize(1024, 768);

} // namespace

BackdropWindow::BackdropWindow(const BoardModel& model, Game& game, const PictureStore& pictures)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), game_(game),
      binding_(new ModelBinding(model, this)) {
    setObjectName(Backdrop);
    setLayoutDirection(Qt::RightToLeft);
    setFixedSize(ContentSize);
    auto* picture = new PictureControl(pictures, this);
    picture->setGeometry(rect());
    centreOnScreen(*this);
    binding_->bind(Backdrop, [this, picture](const ControlView& view) {
        setWindowTitle(view.text);
        picture->setPicture(view.picture);
        setVisible(view.visible);
    });
}

// It has no close button; a close through the window system goes to the game.
void BackdropWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    game_.closeRequested(Backdrop);
}

} // namespace zenvara
