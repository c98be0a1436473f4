// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/controls/LabelLooks.h"

#include <QWidget>
#include <deque>
#include <span>
#include <vector>

class QPaintDevice;

namespace zenvara {

class LabelControl;
class PictureControl;

// Draws a few transparent labels that lie over each other on a picture that
// does not change, such as the board's credit labels, which change colour
// several times a second for the whole run. Each look it draws (the labels'
// texts, colours, fonts and places over the picture) is kept as one image of
// the area they cover, so that going back to a look drawn before only copies
// pixels. The labels paint by copying their part of that image: each of them
// paints all of its area, so a repaint of one needs nothing beneath it. A
// change of colour is painted straight into the window's backing store and
// shown at once, without Qt's repaint of the window, which would look at
// each of the board's controls and work out what lies over what. This widget
// lies beneath the labels and paints the gaps between them. The pixels are
// the same as those the labels would paint over the picture themselves;
// hidden, it leaves the labels to do that.
class KeptLabels : public QWidget {
    Q_OBJECT
public:
    // `background` is the picture control the labels lie on, and this
    // widget's parent.
    explicit KeptLabels(PictureControl& background);

    // Takes over the painting of `label`, a child of the background made
    // after this widget.
    void add(LabelControl* label);

    void setVisible(bool visible) override;
    // Whether it paints its labels now: while it is not hidden.
    bool paintsLabels() const { return !isHidden(); }
    // Repaints `label`, whose text colour changed, and where other labels
    // overlap it, those; once control is back in the event loop, so that
    // the labels changed together are shown together.
    void recoloured(LabelControl& label);
    // Paints `region` of `label` (in the label's coordinates) from the label's
    // paint event, whose painting goes to `target` with the label's origin at
    // `origin` there (see QWidget::redirected).
    void paintLabel(LabelControl& label, QPaintDevice* target, QPoint origin, const QRegion& region);
    // The look it shows now at its pixel ratio, with its pixels: the kept
    // or carried ones, or drawn now.
    const KeptLook& shownLook();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A part of a label to repaint, in the label's coordinates.
    struct Piece {
        LabelControl* label;
        QRect area;
    };

    void fitArea();
    void labelChanged(const LabelControl& label);
    void repaintRecoloured();
    bool paintStraight(const std::vector<Piece>& pieces);
    bool coveredFromAbove() const;
    LabelsLook currentLook(qreal ratio) const;
    bool frontIsCurrent(qreal ratio) const;
    void drawLook(QPainter& painter);
    const QImage& keptPixels(qreal ratio);
    bool copyable(const QPaintDevice* target, qreal ratio);
    bool copyKeptPixels(const QWidget& widget, QPaintDevice* target, QPoint origin, const QRegion& region);
    void copyRows(const QImage& pixels, const QWidget& widget, QImage& image, QPoint origin,
                  std::span<const QRect> rects) const;
    void paintKeptPixels(QPainter& painter, const QWidget& widget);

    const PictureControl& background_;
    std::vector<LabelControl*> labels_;
    std::deque<KeptLook> kept_; // the most recently painted first
    // Whether the labels may have changed since the look at the front was
    // painted or found.
    bool labelsChanged_ = true;
    std::vector<LabelControl*> recoloured_; // waiting for their repaint
    std::vector<Piece> pieces_;
};

} // namespace zenvara
