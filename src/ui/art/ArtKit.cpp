// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/art/ArtKit.h"

#include "ui/Fonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>
#include <cmath>
#include <vector>

namespace zenvara::art {

namespace {

// A box blur of `radius` over premultiplied ARGB, one pass along the rows and
// one down the columns; pixels beyond the edge count as transparent. Each
// pass keeps running sums of the 2 * radius + 1 pixels of its window, and a
// table gives sum / window without a division per channel.
class BoxBlur {
public:
    BoxBlur(QImage& image, int radius)
        : image_(image), radius_(radius), window_(2 * radius + 1), quotient_(255 * window_ + 1) {
        for (int sum = 0; sum < int(quotient_.size()); ++sum)
            quotient_[sum] = uchar(sum / window_);
    }

    void alongRows() {
        const int width = image_.width();
        std::vector<QRgb> source(width);
        for (int y = 0; y < image_.height(); ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
            std::copy(row, row + width, source.begin());
            int sum[4] = {};
            for (int x = 0; x < qMin(radius_, width); ++x)
                add(sum, source[x], 1);
            for (int x = 0; x < width; ++x) {
                if (x + radius_ < width)
                    add(sum, source[x + radius_], 1);
                if (x - radius_ - 1 >= 0)
                    add(sum, source[x - radius_ - 1], -1);
                row[x] = average(sum);
            }
        }
    }

    // All columns at once, row by row, so that memory is read in order.
    void downColumns() {
        const int width = image_.width();
        const int height = image_.height();
        const QImage source = image_.copy(); // rows above are overwritten before they leave the window
        std::vector<int> sums(size_t(width) * 4, 0);
        auto addRow = [&](int y, int sign) {
            const QRgb* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            for (int x = 0; x < width; ++x)
                add(&sums[size_t(x) * 4], row[x], sign);
        };
        for (int y = 0; y < qMin(radius_, height); ++y)
            addRow(y, 1);
        for (int y = 0; y < height; ++y) {
            if (y + radius_ < height)
                addRow(y + radius_, 1);
            if (y - radius_ - 1 >= 0)
                addRow(y - radius_ - 1, -1);
            QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
            for (int x = 0; x < width; ++x)
                row[x] = average(&sums[size_t(x) * 4]);
        }
    }

private:
    static void add(int* sum, QRgb c, int sign) {
        sum[0] += sign * qRed(c);
        sum[1] += sign * qGreen(c);
        sum[2] += sign * qBlue(c);
        sum[3] += sign * qAlpha(c);
    }

    QRgb average(const int* sum) const {
        return qRgba(quotient_[sum[0]], quotient_[sum[1]], quotient_[sum[2]], quotient_[sum[3]]);
    }

    QImage& image_;
    const int radius_;
    const int window_;
    std::vector<uchar> quotient_;
};

// Three box passes each way come close to a Gaussian blur.
void blur(QImage& image, int radius) {
    BoxBlur box(image, radius);
    for (int pass = 0; pass < 3; ++pass) {
        box.alongRows();
        box.downColumns();
    }
}

// Where a text of `ink` bounds (relative to its origin) and `advance` in
// `font` starts so that it is aligned in `box` by `align`. Vertically its ink
// is centred; with Qt::AlignBaseline its digits are, so that texts in one
// font share a baseline whatever their letters rise to or hang down to.
QPointF textOrigin(const QRectF& box, const QRectF& ink, const QFont& font, qreal advance,
                   Qt::Alignment align) {
    qreal x = box.center().x() - advance / 2;
    if (align & Qt::AlignLeft)
        x = box.left();
    else if (align & Qt::AlignRight)
        x = box.right() - advance;
    const QRectF middle =
        align & Qt::AlignBaseline ? QFontMetricsF(font).tightBoundingRect(QStringLiteral("0")) : ink;
    return {x, box.center().y() - middle.center().y()};
}

} // namespace

QFont boardFont(int pixelSize) {
    QFont font;
    font.setFamilies(boardFontFamilies());
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

QFont letteringFont(int pixelSize) {
    QFont font(letteringFontFamily());
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

QPainterPath hexagonPath(const QRectF& box, qreal tip) {
    const qreal middle = box.center().y();
    QPainterPath path;
    path.moveTo(box.left(), middle);
    path.lineTo(box.left() + tip, box.top());
    path.lineTo(box.right() - tip, box.top());
    path.lineTo(box.right(), middle);
    path.lineTo(box.right() - tip, box.bottom());
    path.lineTo(box.left() + tip, box.bottom());
    path.closeSubpath();
    return path;
}

QPainterPath starPath(const QPointF& centre, qreal outerRadius, qreal innerRadius, int points) {
    QPainterPath path;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal angle = -M_PI / 2 + i * M_PI / points;
        const qreal radius = i % 2 ? innerRadius : outerRadius;
        const QPointF corner = centre + QPointF(qCos(angle), qSin(angle)) * radius;
        if (i == 0)
            path.moveTo(corner);
        else
            path.lineTo(corner);
    }
    path.closeSubpath();
    return path;
}

QPainterPath tickPath(const QPointF& centre, qreal radius) {
    QPainterPath tick;
    tick.moveTo(centre + QPointF(-0.5, 0.05) * radius);
    tick.lineTo(centre + QPointF(-0.12, 0.45) * radius);
    tick.lineTo(centre + QPointF(0.52, -0.4) * radius);
    return tick;
}

QPainterPath crossPath(const QPointF& centre, qreal radius) {
    const qreal arm = 0.4 * radius;
    QPainterPath cross;
    cross.moveTo(centre + QPointF(-arm, -arm));
    cross.lineTo(centre + QPointF(arm, arm));
    cross.moveTo(centre + QPointF(arm, -arm));
    cross.lineTo(centre + QPointF(-arm, arm));
    return cross;
}

QColor faded(const QColor& colour, qreal opacity) {
    QColor result = colour;
    result.setAlphaF(colour.alphaF() * opacity);
    return result;
}

void paintGlow(QPainter& p, const QRectF& area, qreal radius, const std::function<void(QPainter&)>& shape) {
    // The layer has as many pixels as the area covers on the device: the
    // device's own ratio, times the painter's scale when it paints enlarged.
    const qreal ratio =
        p.device()->devicePixelRatioF() * std::sqrt(std::abs(p.worldTransform().determinant()));
    QImage layer((area.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.translate(-area.topLeft());
        shape(lp);
    }
    blur(layer, qMax(1, qRound(radius * ratio / 2)));
    p.drawImage(area.topLeft(), layer);
}

void paintGlassPanel(QPainter& p, const QPainterPath& outline, const PanelLook& look) {
    const QRectF box = outline.boundingRect();
    p.save();
    paintGlow(p, box.adjusted(-8, -8, 8, 8), 5, [&](QPainter& g) {
        g.setPen(QPen(look.glow, 3));
        g.drawPath(outline);
    });

    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0, look.top);
    body.setColorAt(0.5, look.middle);
    body.setColorAt(1, look.bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(outline);

    // The gloss: a soft light band over the upper half, as on curved glass.
    p.setClipPath(outline);
    QLinearGradient gloss(box.topLeft(), QPointF(box.left(), box.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 95));
    gloss.setColorAt(1, QColor(255, 255, 255, 8));
    p.setBrush(gloss);
    p.drawRect(QRectF(box.topLeft(), QSizeF(box.width(), box.height() * 0.48)));
    p.setClipping(false);

    QLinearGradient rim(box.topLeft(), box.bottomLeft());
    rim.setColorAt(0, look.rim.lighter(150));
    rim.setColorAt(0.5, look.rim);
    rim.setColorAt(1, look.rim.darker(140));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(rim), 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(outline);
    p.restore();
}

void drawText(QPainter& p, const QRectF& box, const QString& text, const QFont& font, const QBrush& brush,
              Qt::Alignment align) {
    const QFontMetricsF metrics(font);
    const QPointF origin =
        textOrigin(box, metrics.tightBoundingRect(text), font, metrics.horizontalAdvance(text), align);
    p.save();
    p.setFont(font);
    p.setPen(QPen(brush, 1));
    p.setLayoutDirection(Qt::RightToLeft);
    p.drawText(origin, text);
    p.restore();
}

QPainterPath textPath(const QRectF& box, const QString& text, const QFont& font) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    const QPointF origin = textOrigin(box, ink, font, ink.width(), Qt::AlignCenter) - QPointF(ink.left(), 0);
    return path.translated(origin);
}

void drawLettering(QPainter& p, const QPainterPath& text, const QBrush& fill, const QColor& glow) {
    const QRectF box = text.boundingRect();
    p.save();
    paintGlow(p, box.adjusted(-12, -12, 12, 12), 6, [&](QPainter& g) {
        g.setPen(QPen(glow, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.setBrush(glow);
        g.drawPath(text);
    });
    // The outline grows with the lettering but stays fine on small text.
    const qreal outline = qBound(1.0, box.height() * 0.12, 2.4);
    p.setPen(QPen(QColor(0, 0, 0, 170), outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(text);
    p.restore();
}

void paintLightPool(QPainter& p, const QPointF& centre, qreal radiusX, qreal radiusY,
                    const QGradientStops& stops) {
    // A circular gradient squeezed with the painter, so it fades out exactly at the rim.
    QRadialGradient light(QPointF(0, 0), radiusX);
    light.setStops(stops);
    p.save();
    p.translate(centre);
    p.scale(1, radiusY / radiusX);
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(QPointF(0, 0), radiusX, radiusX);
    p.restore();
}

void paintRays(QPainter& p, const QPointF& origin, qreal length, int count, qreal spread, qreal startAngle,
               const QColor& colour) {
    p.save();
    QRadialGradient fade(origin, length);
    fade.setColorAt(0, colour);
    fade.setColorAt(1, faded(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(fade);
    const qreal step = spread / count;
    for (int i = 0; i < count; ++i) {
        // Alternate wide and narrow beams so the fan does not look mechanical.
        const qreal angle = qDegreesToRadians(startAngle + i * step);
        const qreal half = qDegreesToRadians(step * (i % 2 ? 0.18 : 0.32));
        QPainterPath beam;
        beam.moveTo(origin);
        beam.lineTo(origin + QPointF(qCos(angle - half), qSin(angle - half)) * length);
        beam.lineTo(origin + QPointF(qCos(angle + half), qSin(angle + half)) * length);
        beam.closeSubpath();
        p.drawPath(beam);
    }
    p.restore();
}

void paintSparkles(QPainter& p, const QRectF& area, int count, quint32 seed, const QColor& colour) {
    QRandomGenerator random(seed);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(area.left() + random.bounded(area.width()),
                         area.top() + random.bounded(area.height()));
        const qreal size = 0.8 + random.bounded(2.6);
        const QColor tint = faded(colour, 0.35 + random.bounded(0.65));
        QRadialGradient halo(at, size * 2.2);
        halo.setColorAt(0, faded(tint, 0.6));
        halo.setColorAt(1, faded(tint, 0));
        p.setBrush(halo);
        p.drawEllipse(at, size * 2.2, size * 2.2);
        p.setBrush(tint);
        p.drawPath(starPath(at, size * 1.6, size * 0.3, 4));
    }
    p.restore();
}

} // namespace zenvara::art
