#include "ui/BackdropWindow.h"

#include "game/BoardModel.h"
#include "game/Game.h"
#include "ui/ModelBinding.h"
#include "ui/WindowPlacement.h"
#include "ui/Zoom.h"
#include "ui/controls/PictureControl.h"

#include <QCloseEvent>

namespace zenvara {

namespace {

const QString Backdrop = QStringLiteral("Form1");

// The 1024 x 768 screen its picture fills; the design's outer size of
// 15240 x 11400 twips counts a Windows frame around it.
constexpr QSize ContentSize(1024, 768);

} // namespace

BackdropWindow::BackdropWindow(const BoardModel& model, Game& game, const PictureStore& pictures,
                               const Zoom& zoom)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), game_(game), zoom_(zoom),
      binding_(new ModelBinding(model, this)),
      // Shown once a won game, and as large as the screen: painted straight
      // into the window, not kept beside it.
      picture_(new PictureControl(pictures, this, PictureControl::Painting::Afresh)) {
    setObjectName(Backdrop);
    setLayoutDirection(Qt::RightToLeft);
    setFixedSize(ContentSize);
    picture_->setGeometry(rect());
    picture_->setAttribute(Qt::WA_OpaquePaintEvent); // its picture covers it all
    centreOnScreen(*this);
    binding_->bind(Backdrop, [this](const ControlView& view) {
        setWindowTitle(view.text);
        picture_->setPicture(view.picture);
        setVisible(view.visible);
    });
    connect(&zoom, &Zoom::changed, this, &BackdropWindow::applyZoom);
}

void BackdropWindow::applyZoom() {
    setFixedSize((QSizeF(ContentSize) * zoom_.factor()).toSize());
    picture_->setGeometry(rect());
    picture_->setZoom(zoom_.factor());
    centreOnScreen(*this);
}

// It has no close button; a close through the window system goes to the game.
void BackdropWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    game_.closeRequested(Backdrop);
}

} // namespace zenvara
