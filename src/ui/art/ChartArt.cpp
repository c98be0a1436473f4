// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The audience-poll chart's background: a dark glass panel with a grid, a
// trough for each of the four columns the board builds on top of it, frames
// for the percentages above them and the answer letters below.

#include "ui/art/ArtKit.h"
#include "ui/art/Catalogue.h"
#include "ui/art/Words.h"

#include <QPainter>

namespace zenvara::art {

namespace {

// The board's poll controls, in twips on the board; the chart's top-left is at chartOrigin.
constexpr QPoint chartOrigin{4425, 1240};
constexpr int columnLefts[] = {4580, 5060, 5550, 6030};
constexpr int columnWidth = 360;
constexpr int columnTop = 1588;
constexpr int columnBottom = 3889;
constexpr int percentLefts[] = {4550, 5030, 5520, 6000};
constexpr QSize percentSize{400, 230};
constexpr int percentTop = 1300;

QRectF onChart(int left, int top, int width, int height) {
    return {(left - chartOrigin.x()) / 15.0, (top - chartOrigin.y()) / 15.0, width / 15.0, height / 15.0};
}

void paintChart(QPainter& p, const QSizeF& size) {
    const QRectF panel = QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1);
    QLinearGradient fill(panel.topLeft(), panel.bottomLeft());
    fill.setColorAt(0, QColor(22, 26, 92));
    fill.setColorAt(1, QColor(6, 8, 38));
    p.setPen(QPen(colour::silver, 1.4));
    p.setBrush(fill);
    p.drawRoundedRect(panel, 8, 8);
    p.setPen(QPen(faded(colour::sky, 0.5), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(panel.adjusted(2.5, 2.5, -2.5, -2.5), 6, 6);

    const qreal top = onChart(0, columnTop, 0, 0).top();
    const qreal bottom = onChart(0, columnBottom, 0, 0).top();
    for (int tenth = 0; tenth <= 10; ++tenth) {
        const qreal y = bottom - (bottom - top) * tenth / 10;
        p.setPen(QPen(faded(colour::sky, tenth % 5 ? 0.16 : 0.34), tenth % 5 ? 0.6 : 0.9));
        p.drawLine(QPointF(6, y), QPointF(size.width() - 6, y));
    }

    for (int i = 0; i < 4; ++i) {
        const QRectF trough = onChart(columnLefts[i], columnTop, columnWidth, columnBottom - columnTop);
        QLinearGradient depth(trough.topLeft(), trough.topRight());
        depth.setColorAt(0, QColor(0, 0, 10, 150));
        depth.setColorAt(0.5, QColor(20, 30, 90, 90));
        depth.setColorAt(1, QColor(0, 0, 10, 150));
        p.setPen(QPen(faded(colour::sky, 0.3), 0.7));
        p.setBrush(depth);
        p.drawRect(trough.adjusted(-0.5, -0.5, 0.5, 0));

        const QRectF percent =
            onChart(percentLefts[i], percentTop, percentSize.width(), percentSize.height());
        p.setPen(QPen(faded(colour::gold, 0.7), 0.9));
        p.setBrush(Qt::black);
        p.drawRoundedRect(percent.adjusted(-1, -1, 1, 1), 2.5, 2.5);

        const QRectF letterBox(trough.left(), bottom + 1, trough.width(), size.height() - bottom - 3);
        drawText(p, letterBox, answerLetter(i + 1), boardFont(14), colour::gold);
    }

    // The columns stand on a lit base line.
    paintGlow(p, QRectF(0, bottom - 8, size.width(), 16), 3, [&](QPainter& g) {
        g.setPen(QPen(colour::sky, 2));
        g.drawLine(QPointF(6, bottom), QPointF(size.width() - 6, bottom));
    });
    p.setPen(QPen(colour::silver, 0.9));
    p.drawLine(QPointF(6, bottom + 0.5), QPointF(size.width() - 6, bottom + 0.5));
}

} // namespace

QList<Picture> chartPictures() {
    return {{"Imagraph", {2130, 2970}, paintChart}};
}

} // namespace zenvara::art
