// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <deque>
#include <vector>

namespace zenvara {

class LabelControl;
class PictureControl;

// Draws a few transparent labels that lie over each other on a picture that
// does not change, such as the board's credit labels, which change colour
// several times a second for the whole run. It lies just beneath them, covers
// them all and paints, in their place, their background with their texts on
// it; the labels themselves paint nothing. Each look it draws (the labels'
// texts, colours, fonts and places) is kept, so that going back to a look
// drawn before only copies pixels. The pixels are the same as those the
// labels would paint over the picture themselves.
class KeptLabels : public QWidget {
    Q_OBJECT
public:
    // `background` is the picture control the labels lie on, and this
    // widget's parent.
    explicit KeptLabels(PictureControl& background);

    // Takes over the painting of `label`, a child of the background made
    // after this widget.
    void add(LabelControl* label);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What one label looks like, as far as its pixels are concerned.
    struct LabelLook {
        QString text;
        QRgb colour = 0;
        QFont font;
        QRect place;
        double zoom = 1;
        bool visible = false;
        bool operator==(const LabelLook&) const = default;
    };
    struct Look {
        std::vector<LabelLook> labels;
        QString picture;
        QSize background;
        QRect area;
        qreal ratio = 1;
        bool operator==(const Look&) const = default;
    };
    struct KeptLook {
        Look look;
        QImage pixels;
    };

    void fitArea();
    Look currentLook() const;
    void drawLook(QPainter& painter);
    const QImage& keptPixels();

    const PictureControl& background_;
    std::vector<LabelControl*> labels_;
    std::deque<KeptLook> kept_; // the most recently painted first
};

} // namespace zenvara
