// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windows/BackdropWindow.h"

#include "game/BoardModel.h"
#include "game/Game.h"
#include "platform/X11Background.h"
#include "ui/ModelBinding.h"
#include "ui/Zoom.h"
#include "ui/controls/PictureControl.h"
#include "ui/pictures/PictureStore.h"
#include "ui/windows/WindowFrame.h"
#include "ui/windows/WindowPlacement.h"

#include <QCloseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace zenvara {

namespace {

constexpr Control Backdrop = Control::Form1;

// The 1024 x 768 screen its picture fills; the design's outer size of
// 15240 x 11400 twips counts a Windows frame around it.
constexpr QSize ContentSize(1024, 768);

} // namespace

BackdropWindow::BackdropWindow(const BoardModel& model, Game& game, const PictureStore& pictures,
                               const Zoom& zoom)
    : QWidget(nullptr, Qt::Window), game_(game), zoom_(zoom), binding_(new ModelBinding(model, this)),
      // Shown once a won game, and as large as the screen: painted straight
      // into the window, not kept beside it.
      picture_(new PictureControl(pictures, this, PictureControl::Painting::Afresh)) {
    setObjectName(controlName(Backdrop));
    // No border buttons, and no caption to show: no title bar at all.
    setWindowFrame(*this, WindowFrame::BorderOnly);
    setLayoutDirection(Qt::RightToLeft);
    picture_->setAttribute(Qt::WA_OpaquePaintEvent); // its picture covers it all
    applyZoom();
    binding_->bind(Backdrop, [this](const ControlView& view) {
        setWindowTitle(view.text);
        picture_->setPicture(view.picture);
        setVisible(view.visible);
    });
    connect(&zoom, &Zoom::changed, this, &BackdropWindow::applyZoom);
}

// At the zoom factor, as far as the screen's free area has room for the
// whole picture and the window's frame; the picture keeps its proportions.
void BackdropWindow::applyZoom() {
    const QSize room = screen()->availableGeometry().size() - frameExtra(*this, *this);
    scale_ = std::min({zoom_.factor(), room.width() / double(ContentSize.width()),
                       room.height() / double(ContentSize.height())});
    setFixedSize((QSizeF(ContentSize) * scale_).toSize());
    picture_->setGeometry(rect());
    picture_->setZoom(scale_);
    centreOnScreen(*this);
}

// On an X server the picture becomes the window's background, which the
// server keeps and draws: the program holds no image of the screen's size
// for it, neither the picture nor the window's backing store, which Qt then
// never paints. Elsewhere the picture control paints it. The server is sent
// the picture when the window is shown, and again when its size changes.
void BackdropWindow::showPicture() {
    if (drawnByServer_ && drawnAt_ == size())
        return;
    const QString picture = picture_->picture();
    const qreal ratio = devicePixelRatioF();
    drawnByServer_ = showAsX11Background(winId(), size() * ratio, [&](QPainter& painter) {
        painter.scale(ratio, ratio);
        PictureStore::paintOnce(painter, picture, scale_);
    });
    drawnAt_ = size();
    setAttribute(Qt::WA_PaintOnScreen, drawnByServer_);
    picture_->setVisible(!drawnByServer_);
}

void BackdropWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible())
        showPicture();
}

QPaintEngine* BackdropWindow::paintEngine() const {
    return drawnByServer_ ? nullptr : QWidget::paintEngine();
}

// Its frame is known once it has been shown: from then on the picture fits
// inside the screen with it.
void BackdropWindow::showEvent(QShowEvent* event) {
    applyZoom();
    showPicture();
    QWidget::showEvent(event);
}

// It has no close button; a close through the window system goes to the game.
void BackdropWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    game_.closeRequested(Backdrop);
}

} // namespace zenvara
