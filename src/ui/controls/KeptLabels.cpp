// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/KeptLabels.h"

#include "ui/controls/CarriedLabelLooks.h"
#include "ui/controls/LabelControl.h"
#include "ui/controls/PictureControl.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace zenvara {

namespace {

// The credit labels take three looks in turn; a fourth, the opening one, is
// seen once.
constexpr std::size_t KeptLooks = 3;

// Kept looks are drawn in the window's own pixel format, so that text blends
// into them exactly as it would into the window, and so that they can be
// copied into it as they are.
QImage::Format windowFormat(const QWidget& widget) {
    QBackingStore* store = widget.window()->backingStore();
    const auto* image = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    return image ? image->format() : QImage::Format_ARGB32_Premultiplied;
}

// At a fractional pixel ratio a widget's place is not on whole device pixels,
// and a copy would not land exactly where the labels' own painting does.
bool wholeRatio(qreal ratio) {
    return ratio == std::floor(ratio);
}

// Posted to itself when labels changed colour.
const QEvent::Type RepaintRecoloured = QEvent::Type(QEvent::registerEventType());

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
    label->setPaintedBy(this);
    // Painted from the kept look, a label paints all of its area: a repaint
    // of it needs nothing beneath it.
    label->setAttribute(Qt::WA_OpaquePaintEvent, paintsLabels());
    label->installEventFilter(this);
    connect(label, &LabelControl::textReplaced, this, [this, label] { labelChanged(*label); });
    labelsChanged_ = true;
    fitArea();
}

// Hidden, it leaves the labels to paint themselves, transparent again.
void KeptLabels::setVisible(bool visible) {
    for (LabelControl* label : labels_)
        label->setAttribute(Qt::WA_OpaquePaintEvent, visible);
    QWidget::setVisible(visible);
    for (LabelControl* label : labels_)
        label->update();
}

// Where the labels move, this widget follows.
bool KeptLabels::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Move:
        // Qt may move an opaque widget by copying its pixels, which show the
        // picture beneath its old place.
        static_cast<QWidget*>(watched)->update();
        [[fallthrough]];
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        labelsChanged_ = true;
        fitArea();
        break;
    case QEvent::FontChange:
        labelChanged(*static_cast<LabelControl*>(watched));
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

// A label that changes its look repaints itself; where another label lies
// over it or under it, that label's pixels there show it too, and are
// painted again.
void KeptLabels::labelChanged(const LabelControl& changed) {
    labelsChanged_ = true;
    for (LabelControl* label : labels_) {
        const QRect overlap = label->geometry() & changed.geometry();
        if (label != &changed && !overlap.isEmpty())
            label->update(overlap.translated(-label->pos()));
    }
}

void KeptLabels::recoloured(LabelControl& label) {
    labelsChanged_ = true;
    if (std::find(recoloured_.begin(), recoloured_.end(), &label) == recoloured_.end())
        recoloured_.push_back(&label);
    if (recoloured_.size() == 1)
        QCoreApplication::postEvent(this, new QEvent(RepaintRecoloured));
}

bool KeptLabels::event(QEvent* event) {
    if (event->type() != RepaintRecoloured)
        return QWidget::event(event);
    repaintRecoloured();
    return true;
}

// Each recoloured label is painted whole, and where another label that
// keeps its colour overlaps it, that label there: its pixels show the
// recoloured label's text too.
void KeptLabels::repaintRecoloured() {
    const auto isRecoloured = [this](const LabelControl* label) {
        return std::find(recoloured_.begin(), recoloured_.end(), label) != recoloured_.end();
    };
    pieces_.clear();
    for (LabelControl* label : recoloured_) {
        if (!label->isVisible())
            continue;
        pieces_.push_back({label, label->rect()});
        for (LabelControl* other : labels_) {
            const QRect overlap = other->geometry() & label->geometry();
            if (!overlap.isEmpty() && other->isVisible() && !isRecoloured(other))
                pieces_.push_back({other, overlap.translated(-other->pos())});
        }
    }
    recoloured_.clear();
    if (!paintStraight(pieces_))
        for (const Piece& piece : pieces_)
            piece.label->update(piece.area);
}

// Paints the pieces straight into the window's backing store, copied from
// the kept look, and shows them at once; says whether it could. It
// can when the window is on the screen with a backing store of its size
// whose pixels are held as the kept ones are, and no other control lies
// over the labels: then nothing else of the window needs painting, and the
// window's pixels are those Qt's own repaint would give them.
bool KeptLabels::paintStraight(const std::vector<Piece>& pieces) {
    QWidget* const window = this->window();
    QWindow* const handle = window->windowHandle();
    QBackingStore* const store = window->backingStore();
    if (pieces.empty() || !handle || !handle->isExposed() || !store || store->size() != window->size() ||
        !window->updatesEnabled() || coveredFromAbove())
        return false;
    // The window's backing store holds pixels at the widgets' pixel ratio.
    const QPaintDevice* const device = store->paintDevice();
    if (!copyable(device, device->devicePixelRatio()))
        return false;
    const QPoint board = parentWidget()->mapTo(window, QPoint());
    QRect area; // in the window's coordinates
    for (const Piece& piece : pieces)
        area |= piece.area.translated(board + piece.label->pos());
    store->beginPaint(area);
    auto* const image = static_cast<QImage*>(store->paintDevice());
    const QImage& pixels = keptPixels(image->devicePixelRatio());
    // What each label's paint event would do, without the event: copy its
    // pieces of the kept look.
    for (const Piece& piece : pieces)
        copyRows(pixels, *piece.label, *image, board + piece.label->pos(), {&piece.area, 1});
    store->endPaint();
    store->flush(area, handle);
    return true;
}

// Whether a control shown over the labels' area lies above them (the
// credit labels lie beneath every other control).
bool KeptLabels::coveredFromAbove() const {
    const QObjectList& controls = parentWidget()->children();
    const auto above = std::find(controls.begin(), controls.end(), labels_.back()) + 1;
    return std::any_of(above, controls.end(), [this](const QObject* control) {
        if (!control->isWidgetType())
            return false;
        const auto* widget = static_cast<const QWidget*>(control);
        return widget->isVisible() && widget->geometry().intersects(geometry());
    });
}

LabelsLook KeptLabels::currentLook(qreal ratio) const {
    LabelsLook look{.labels = {},
              .picture = background_.picture(),
              .background = background_.size(),
              .area = geometry(),
              .ratio = ratio};
    look.labels.reserve(labels_.size());
    for (const LabelControl* label : labels_)
        look.labels.push_back({label->text(), label->textColour().rgba(), label->font(), label->geometry(),
                               label->zoom(), label->isVisibleTo(parentWidget())});
    return look;
}

// Whether the look at the front is the current one: the labels tell when
// they change; the picture beneath, this widget's area and the pixel ratio
// are compared.
bool KeptLabels::frontIsCurrent(qreal ratio) const {
    if (labelsChanged_ || kept_.empty())
        return false;
    const LabelsLook& front = kept_.front().look;
    return front.picture == background_.picture() && front.background == background_.size() &&
           front.area == geometry() && front.ratio == ratio;
}

// The background's picture, then each label's text in its place and cut at
// its edges, from the bottom label to the top one, with `painter` in the
// background's coordinates.
void KeptLabels::drawLook(QPainter& painter) {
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
}

const QImage& KeptLabels::keptPixels(qreal ratio) {
    if (frontIsCurrent(ratio))
        return kept_.front().pixels;
    labelsChanged_ = false;
    const LabelsLook look = currentLook(ratio);
    const auto found =
        std::find_if(kept_.begin(), kept_.end(), [&look](const KeptLook& kept) { return kept.look == look; });
    if (found != kept_.end()) {
        std::rotate(kept_.begin(), found, found + 1);
        return kept_.front().pixels;
    }
    const QImage::Format format = windowFormat(*this);
    if (std::optional<QImage> carried = carriedLookPixels(look, format)) {
        kept_.push_front({look, std::move(*carried)});
    } else {
        QImage pixels(size() * look.ratio, format);
        pixels.setDevicePixelRatio(look.ratio);
        pixels.fill(Qt::transparent);
        QPainter painter(&pixels);
        painter.translate(-pos());
        drawLook(painter);
        painter.end();
        kept_.push_front({look, std::move(pixels)});
    }
    if (kept_.size() > KeptLooks)
        kept_.pop_back();
    return kept_.front().pixels;
}

// Whether the kept pixels can be copied onto `target` as they are: an image
// in their format, at `ratio`, the widgets' whole pixel ratio.
bool KeptLabels::copyable(const QPaintDevice* target, qreal ratio) {
    if (!target || target->devType() != QInternal::Image || !wholeRatio(ratio))
        return false;
    const auto* image = static_cast<const QImage*>(target);
    return image->depth() == 32 && image->format() == windowFormat(*this) && image->devicePixelRatio() == ratio;
}

// Copies the kept pixels of `region` of `widget` (in its coordinates)
// straight onto `target`, where the widget's origin lies at `origin`, when
// the target is an image that holds its pixels as the kept ones are held;
// says whether it did.
bool KeptLabels::copyKeptPixels(const QWidget& widget, QPaintDevice* target, QPoint origin,
                                const QRegion& region) {
    if (!copyable(target, devicePixelRatioF()))
        return false;
    auto& image = *static_cast<QImage*>(target);
    const QImage& pixels = keptPixels(image.devicePixelRatio());
    if (pixels.format() != image.format())
        return false;
    copyRows(pixels, widget, image, origin, {region.begin(), region.end()});
    return true;
}

// Copies the rows of `pixels`, the kept look, under `rects` of `widget`
// onto `image`, where the widget's origin lies at `origin`: no painter,
// nothing to blend, a few rows of pixels to copy.
void KeptLabels::copyRows(const QImage& pixels, const QWidget& widget, QImage& image, QPoint origin,
                          std::span<const QRect> rects) const {
    const int scale = int(pixels.devicePixelRatio());
    const QPoint place = widget.pos() - pos(); // the widget's origin in the kept pixels
    const QPoint shift = (origin - place) * scale;
    const QRect reachable = pixels.rect() & image.rect().translated(-shift);
    uchar* const to = image.bits();
    const qsizetype toStride = image.bytesPerLine();
    const uchar* const kept = pixels.constBits();
    const qsizetype keptStride = pixels.bytesPerLine();
    for (const QRect& rect : rects) {
        const QRect from = QRect((rect.topLeft() + place) * scale, rect.size() * scale) & reachable;
        for (int y = from.top(); y <= from.bottom(); ++y)
            std::memcpy(to + (y + shift.y()) * toStride + (from.left() + shift.x()) * 4,
                        kept + y * keptStride + from.left() * 4, size_t(from.width()) * 4);
    }
}

// Paints what the kept look shows in `widget` with `painter`, in the
// widget's coordinates, within the painter's clip.
void KeptLabels::paintKeptPixels(QPainter& painter, const QWidget& widget) {
    painter.translate(-widget.pos());
    if (!wholeRatio(devicePixelRatioF())) {
        drawLook(painter);
        return;
    }
    painter.drawImage(pos(), keptPixels(devicePixelRatioF()));
}

void KeptLabels::paintLabel(LabelControl& label, QPaintDevice* target, QPoint origin, const QRegion& region) {
    if (copyKeptPixels(label, target, origin, region))
        return;
    QPainter painter(&label);
    paintKeptPixels(painter, label);
}

const KeptLook& KeptLabels::shownLook() {
    keptPixels(devicePixelRatioF());
    return kept_.front();
}

void KeptLabels::paintEvent(QPaintEvent* event) {
    QPoint offset;
    QPaintDevice* const target = redirected(&offset);
    if (copyKeptPixels(*this, target, -offset, event->region()))
        return;
    QPainter painter(this);
    paintKeptPixels(painter, *this);
}

} // namespace zenvara
