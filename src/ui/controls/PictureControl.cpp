// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/PictureControl.h"

#include "game/BoardModel.h"
#include "ui/controls/ControlLook.h"
#include "ui/pictures/PictureStore.h"

#include <QPainter>

namespace zenvara {

PictureControl::PictureControl(const PictureStore& pictures, QWidget* parent, Painting painting)
    : QWidget(parent), pictures_(pictures), painting_(painting) {}

void PictureControl::apply(const ControlView& view, double zoom) {
    placeControl(*this, view, zoom);
    setZoom(zoom);
    setPicture(view.picture);
}

void PictureControl::setZoom(double zoom) {
    if (zoom_ == zoom)
        return;
    zoom_ = zoom;
    update();
}

void PictureControl::setPicture(const QString& name) {
    if (picture_ == name)
        return;
    picture_ = name;
    update();
}

void PictureControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintPicture(painter);
}

void PictureControl::paintPicture(QPainter& painter) const {
    if (picture_.isEmpty())
        return;
    if (painting_ == Painting::Afresh) {
        PictureStore::paintOnce(painter, picture_, zoom_);
        return;
    }
    const QPixmap pixmap = pictures_.pixmap(picture_, devicePixelRatioF() * zoom_);
    if (pixmap.isNull())
        return;
    painter.save();
    // At a fractional scale the picture's last device column is only partly
    // covered; an opaque control paints it over a known colour, not over
    // whatever the window held there before.
    if (testAttribute(Qt::WA_OpaquePaintEvent))
        painter.fillRect(rect(), Qt::black);
    // A stretched control may be a pixel off its picture's size.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), pixmap);
    painter.restore();
}

} // namespace zenvara
