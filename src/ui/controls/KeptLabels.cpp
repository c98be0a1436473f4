// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/KeptLabels.h"

#include "ui/controls/LabelControl.h"
#include "ui/controls/PictureControl.h"

#include <QBackingStore>
#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zenvara {

namespace {

// The credit labels take three looks in turn; a fourth, the opening one, is
// seen once.
constexpr std::size_t KeptLooks = 3;

// Kept looks are drawn in the window's own pixel format, so that text blends
// into them exactly as it would into the window.
QImage::Format windowFormat(const QWidget& widget) {
    QBackingStore* store = widget.window()->backingStore();
    const auto* image = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    return image ? image->format() : QImage::Format_ARGB32_Premultiplied;
}

} // namespace

KeptLabels::KeptLabels(PictureControl& background) : QWidget(&background), background_(background) {
    setObjectName(QStringLiteral("KeptLabels"));
    // It paints all of its area, so nothing beneath it is painted there.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Clicks go to the board, as where there is no label.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void KeptLabels::add(LabelControl* label) {
    labels_.push_back(label);
    label->installEventFilter(this);
    fitArea();
}

// The labels paint nothing themselves; where they move, this widget follows.
// A label's change of colour repaints the label's area, and with it the part
// of this widget beneath.
bool KeptLabels::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Paint:
        return true;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        fitArea();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void KeptLabels::fitArea() {
    QRect area;
    for (const LabelControl* label : labels_)
        if (label->isVisibleTo(parentWidget()))
            area |= label->geometry();
    setGeometry(area);
}

KeptLabels::Look KeptLabels::currentLook() const {
    Look look{.labels = {},
              .picture = background_.picture(),
              .background = background_.size(),
              .area = geometry(),
              .ratio = devicePixelRatioF()};
    for (const LabelControl* label : labels_)
        look.labels.push_back({label->text(), label->textColour().rgba(), label->font(), label->geometry(),
                               label->zoom(), label->isVisibleTo(parentWidget())});
    return look;
}

// The background's picture, then each label's text in its place and cut at
// its edges, from the bottom label to the top one.
void KeptLabels::drawLook(QPainter& painter) {
    painter.save();
    painter.translate(-pos());
    background_.paintPicture(painter);
    for (LabelControl* label : labels_) {
        if (!label->isVisibleTo(parentWidget()))
            continue;
        painter.save();
        painter.setClipRect(label->geometry(), Qt::IntersectClip);
        painter.translate(label->pos());
        label->paintText(painter);
        painter.restore();
    }
    painter.restore();
}

const QImage& KeptLabels::keptPixels() {
    const Look look = currentLook();
    const auto found =
        std::find_if(kept_.begin(), kept_.end(), [&look](const KeptLook& kept) { return kept.look == look; });
    if (found != kept_.end()) {
        std::rotate(kept_.begin(), found, found + 1);
        return kept_.front().pixels;
    }
    QImage pixels(size() * look.ratio, windowFormat(*this));
    pixels.setDevicePixelRatio(look.ratio);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    drawLook(painter);
    painter.end();
    kept_.push_front({look, std::move(pixels)});
    if (kept_.size() > KeptLooks)
        kept_.pop_back();
    return kept_.front().pixels;
}

void KeptLabels::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // At a fractional pixel ratio this widget's place is not on whole device
    // pixels, and a copy would not land exactly where the labels' own
    // painting does: it is painted afresh.
    const qreal ratio = devicePixelRatioF();
    if (ratio != std::floor(ratio)) {
        drawLook(painter);
        return;
    }
    painter.drawImage(QPoint(0, 0), keptPixels());
}

} // namespace zenvara
