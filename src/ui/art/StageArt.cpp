// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board background: a deep blue and violet stage under spotlights, with
// calm, framed places where the ladder, the lifelines and the panels sit.

#include "ui/art/ArtKit.h"
#include "ui/art/Catalogue.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace zenvara::art {

namespace {

// Where the board's controls sit, in logical pixels.
const QRectF ladderArea(446, 82, 132, 200);
const QRectF lifelineArea(48, 124, 97, 170);
constexpr qreal questionRow = 312.5;
constexpr qreal answerRows[] = {361, 401};
// How far the lines' glow reaches beyond them: a 3 px pen blurred by three box
// passes of up to 4 px each way at a device pixel ratio of 2, and some to spare.
constexpr qreal GlowReach = 16;

void paintSky(QPainter& p, const QSizeF& size) {
    QRadialGradient sky(QPointF(size.width() * 0.5, size.height() * 0.34), size.width() * 0.85);
    sky.setColorAt(0, QColor(60, 36, 140));
    sky.setColorAt(0.45, QColor(22, 22, 98));
    sky.setColorAt(1, colour::night);
    p.fillRect(QRectF(QPointF(0, 0), size), sky);
    paintRays(p, QPointF(size.width() * 0.5, -60), size.height() * 1.05, 16, 110, 35,
              QColor(150, 160, 255, 34));
}

// Faint concentric rings behind the middle of the stage, like a lit turntable.
void paintRings(QPainter& p, const QSizeF& size) {
    const QPointF centre(size.width() * 0.5, size.height() * 0.4);
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 6; ++i) {
        p.setPen(QPen(QColor(140, 150, 255, 26 - 3 * i), 1.2));
        p.drawEllipse(centre, 40.0 * i, 30.0 * i);
    }
}

// The stage floor: a glowing ellipse below the answer panels.
void paintFloor(QPainter& p, const QSizeF& size) {
    paintLightPool(
        p, QPointF(size.width() * 0.5, size.height() + 12), size.width() * 0.55, 150,
        {{0, QColor(120, 90, 255, 110)}, {0.5, QColor(60, 40, 180, 50)}, {1, QColor(20, 10, 80, 0)}});
}

// The lines the panels sit on, bright in the middle and fading to the edges.
void paintConnectorLines(QPainter& p, const QSizeF& size) {
    QLinearGradient line(0, 0, size.width(), 0);
    line.setColorAt(0, faded(colour::sky, 0));
    line.setColorAt(0.15, faded(colour::sky, 0.8));
    line.setColorAt(0.85, faded(colour::sky, 0.8));
    line.setColorAt(1, faded(colour::sky, 0));
    auto drawLines = [&](QPainter& target, qreal width) {
        target.setPen(QPen(QBrush(line), width));
        for (const qreal y : {questionRow, answerRows[0], answerRows[1]})
            target.drawLine(QPointF(0, y), QPointF(size.width(), y));
    };
    // The glow is blurred only in the band that the lines and their blur
    // reach; its edges lie on whole pixels, so nothing shifts.
    const QRectF band(0, std::floor(questionRow) - GlowReach, size.width(),
                      std::ceil(answerRows[1]) - std::floor(questionRow) + 2 * GlowReach);
    paintGlow(p, band, 4, [&](QPainter& g) { drawLines(g, 3); });
    drawLines(p, 1);
}

// A dark glass plate with a thin rim, behind a group of controls.
void paintPlate(QPainter& p, const QRectF& area, const QColor& rim) {
    paintGlow(p, area.adjusted(-10, -10, 10, 10), 6, [&](QPainter& g) {
        g.setPen(QPen(rim, 2));
        g.drawRoundedRect(area, 8, 8);
    });
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, QColor(10, 14, 60, 210));
    fill.setColorAt(1, QColor(4, 6, 34, 230));
    p.setPen(QPen(rim, 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(area, 8, 8);
}

void paintCorners(QPainter& p, const QSizeF& size) {
    QRadialGradient vignette(QPointF(size.width() / 2, size.height() / 2), size.width() * 0.75);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 10, 150));
    p.fillRect(QRectF(QPointF(0, 0), size), vignette);
}

void paintStage(QPainter& p, const QSizeF& size) {
    paintSky(p, size);
    paintRings(p, size);
    paintSparkles(p, QRectF(150, 10, 300, 80), 14, 7, colour::silver);
    paintSparkles(p, QRectF(0, 100, size.width(), 180), 22, 11, QColor(190, 200, 255));
    paintFloor(p, size);
    paintConnectorLines(p, size);
    paintPlate(p, ladderArea, faded(colour::gold, 0.85));
    paintPlate(p, lifelineArea, faded(colour::sky, 0.7));
    paintCorners(p, size);
}

} // namespace

QList<Picture> stagePictures() {
    return {{"FrmBoard2", {9285, 7485}, paintStage}};
}

} // namespace zenvara::art
