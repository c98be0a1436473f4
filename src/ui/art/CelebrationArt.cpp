// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The backdrop after a won game: a golden trophy in a burst of light over a
// rain of confetti, with the top prize written beneath it. The middle below
// the prize stays calm, for the message dialog that appears there.

#include "ui/art/ArtKit.h"
#include "ui/art/Catalogue.h"

#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QtMath>

namespace zenvara::art {

namespace {

// Paints layers back to front with one painter: an opaque sky, floor light, confetti, sparkles,
// two laurel branches, the trophy and finally the lettering. Later layers cover earlier ones, so
// the call order in paintCelebration decides what stays visible. The backdrop layers spread over
// the size passed in, while laurels and trophy stand at fixed pixel offsets from this point, the
// middle of the plinth's lower edge. They are centred only if the picture is 1024 pixels wide.
constexpr QPointF trophyBase{512, 330};

// Both ends have y 0, so the shade varies only across x. `left` and `right` are painter
// coordinates: pass the edges of the shape to fill, as the end colours simply continue beyond
// them.
QLinearGradient metal(qreal left, qreal right) {
    // Gold shaded like a polished cylinder lit from the upper left.
    QLinearGradient gold(left, 0, right, 0);
    gold.setColorAt(0, colour::deepGold);
    gold.setColorAt(0.22, colour::paleGold);
    gold.setColorAt(0.45, colour::gold);
    gold.setColorAt(0.8, QColor(196, 132, 26));
    gold.setColorAt(1, QColor(110, 64, 8));
    return gold;
}

// Has to run before the other layers, because its fill is opaque and covers the whole area.
void paintSky(QPainter& p, const QSizeF& size) {
    QRadialGradient sky(QPointF(size.width() / 2, 240), size.width() * 0.75);
    sky.setColorAt(0, QColor(150, 70, 170));
    sky.setColorAt(0.35, QColor(60, 22, 120));
    sky.setColorAt(1, QColor(6, 6, 40));
    p.fillRect(QRectF(QPointF(0, 0), size), sky);
    paintRays(p, QPointF(size.width() / 2, 230), size.width() * 0.8, 28, 360, 0, QColor(255, 214, 120, 46));

    paintLightPool(
        p, QPointF(size.width() / 2, 230), 230, 230,
        {{0, QColor(255, 236, 170, 170)}, {0.4, QColor(255, 190, 80, 60)}, {1, QColor(255, 190, 80, 0)}});
}

void paintStageFloor(QPainter& p, const QSizeF& size) {
    paintLightPool(
        p, QPointF(size.width() / 2, size.height() + 40), size.width() * 0.6, 260,
        {{0, QColor(140, 100, 255, 150)}, {0.6, QColor(60, 30, 160, 60)}, {1, QColor(20, 10, 60, 0)}});
}

// Confetti pieces: ribbons, squares, dots and stars in festive colours, the
// same every time. Pieces further back are smaller and fainter.
void paintConfetti(QPainter& p, const QSizeF& size) {
    const QColor colours[] = {colour::gold,
                              colour::orange,
                              QColor(255, 90, 150),
                              QColor(80, 220, 255),
                              QColor(110, 230, 120),
                              QColor(190, 120, 255),
                              Qt::white};
    // The fixed seed repeats one sequence of numbers. The shapes below the switch draw none, so
    // one can be restyled without moving later pieces, while an extra draw in the loop would
    // rearrange them.
    QRandomGenerator random(2011);
    p.save();
    for (int i = 0; i < 320; ++i) {
        const QPointF at(random.bounded(size.width()), random.bounded(size.height()));
        const qreal depth = 0.45 + random.bounded(0.55);
        // Depth runs from 0.45 to just under 1 and drives opacity and size together: at 0.45 the
        // opacity is 0.35 + 0.65 * 0.45 = 0.64 and the scale 3 + 7 * 0.45 = 6.15. The bound 7 has
        // to match the number of colours.
        const QColor tint = faded(colours[random.bounded(7)], 0.35 + 0.65 * depth);
        const qreal scale = 3 + 7 * depth;
        p.save();
        p.translate(at);
        p.rotate(random.bounded(360.0));
        p.setPen(Qt::NoPen);
        p.setBrush(tint);
        switch (random.bounded(4)) {
        case 0: {
            QPainterPath ribbon;
            ribbon.moveTo(-scale * 1.4, 0);
            ribbon.cubicTo(-scale * 0.5, -scale, scale * 0.5, scale, scale * 1.4, 0);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(tint, scale * 0.35, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(ribbon);
            break;
        }
        case 1:
            p.drawRect(QRectF(-scale / 2, -scale / 4, scale, scale / 2));
            break;
        case 2:
            p.drawEllipse(QPointF(0, 0), scale / 3, scale / 3);
            break;
        default:
            p.drawPath(starPath(QPointF(0, 0), scale * 0.55, scale * 0.24, 5));
            break;
        }
        p.restore();
    }
    p.restore();
}

// A laurel branch curving up beside the trophy; `side` -1 is the left one.
void paintLaurel(QPainter& p, qreal side) {
    const QPointF root = trophyBase + QPointF(side * 40, -10);
    p.save();
    p.setPen(QPen(colour::deepGold, 3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stem;
    stem.moveTo(root);
    stem.cubicTo(root + QPointF(side * 95, -30), root + QPointF(side * 120, -150),
                 root + QPointF(side * 70, -220));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.setPen(QPen(faded(colour::deepGold, 0.8), 0.8));
    for (int i = 1; i <= 9; ++i) {
        const qreal t = i / 10.0;
        const QPointF at = stem.pointAtPercent(t);
        const qreal angle = stem.angleAtPercent(t);
        for (const qreal lean : {35.0, -35.0}) {
            p.save();
            p.translate(at);
            // angleAtPercent counts counter-clockwise while rotate turns clockwise, hence the
            // minus sign. The two leans set a pair of leaves 35 degrees to either side of the
            // stem.
            p.rotate(-angle + lean);
            QLinearGradient leaf(0, -4, 0, 4);
            leaf.setColorAt(0, colour::paleGold);
            leaf.setColorAt(1, colour::deepGold);
            p.setBrush(leaf);
            // Leaves shrink towards the tip, from 19.2 pixels at t = 0.1 to 12.8 at t = 0.9. The
            // ellipse starts at x = 0, which keeps its end on the stem.
            const qreal length = 20 - 8 * t;
            p.drawEllipse(QRectF(0, -length * 0.22, length, length * 0.44));
            p.restore();
        }
    }
    p.restore();
}

void paintTrophy(QPainter& p) {
    const qreal x = trophyBase.x();
    const qreal y = trophyBase.y();
    p.save();
    p.setPen(QPen(QColor(90, 50, 6), 1.4));

    // Handles behind the cup.
    for (const qreal side : {-1.0, 1.0}) {
        QPainterPath handle;
        handle.moveTo(x + side * 62, y - 206);
        handle.cubicTo(x + side * 118, y - 210, x + side * 112, y - 130, x + side * 44, y - 118);
        p.setBrush(Qt::NoBrush);
        // The stroke of 13 under the one of 9 leaves a dark edge 2 pixels wide on either side.
        p.setPen(QPen(QColor(90, 50, 6), 13, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(handle);
        p.setPen(
            QPen(QBrush(metal(x + side * 118 - 20, x + side * 118 + 20)), 9, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(handle);
    }

    // Base: a dark plinth with a gold plate, then the foot and the stem.
    p.setPen(QPen(QColor(90, 50, 6), 1.4));
    QLinearGradient plinth(x - 70, 0, x + 70, 0);
    plinth.setColorAt(0, QColor(30, 14, 50));
    plinth.setColorAt(0.3, QColor(90, 50, 120));
    plinth.setColorAt(1, QColor(20, 8, 36));
    p.setBrush(plinth);
    p.drawRoundedRect(QRectF(x - 70, y - 40, 140, 40), 4, 4);
    p.setBrush(metal(x - 40, x + 40));
    p.drawRoundedRect(QRectF(x - 38, y - 30, 76, 20), 2, 2);
    QPainterPath foot;
    foot.moveTo(x - 50, y - 40);
    foot.lineTo(x - 36, y - 58);
    foot.lineTo(x + 36, y - 58);
    foot.lineTo(x + 50, y - 40);
    foot.closeSubpath();
    p.setBrush(metal(x - 50, x + 50));
    p.drawPath(foot);
    // The stem ends at y - 112, 2 pixels above the cup's lowest point, so the cup painted later
    // covers the joint.
    QPainterPath stem;
    stem.moveTo(x - 10, y - 58);
    stem.cubicTo(x - 8, y - 80, x - 6, y - 96, x - 16, y - 112);
    stem.lineTo(x + 16, y - 112);
    stem.cubicTo(x + 6, y - 96, x + 8, y - 80, x + 10, y - 58);
    stem.closeSubpath();
    p.setBrush(metal(x - 16, x + 16));
    p.drawPath(stem);
    p.drawEllipse(QPointF(x, y - 84), 13, 6);

    // The cup.
    QPainterPath cup;
    cup.moveTo(x - 70, y - 232);
    cup.lineTo(x + 70, y - 232);
    cup.cubicTo(x + 70, y - 160, x + 44, y - 116, x, y - 110);
    cup.cubicTo(x - 44, y - 116, x - 70, y - 160, x - 70, y - 232);
    p.setBrush(metal(x - 70, x + 70));
    p.drawPath(cup);
    QLinearGradient rim(0, y - 240, 0, y - 224);
    rim.setColorAt(0, colour::paleGold);
    rim.setColorAt(1, colour::deepGold);
    p.setBrush(rim);
    // As wide as the cup's flat top edge and centred on it, this ellipse hides the straight line.
    // The smaller dark one painted over it leaves a lip 9 pixels wide at the sides.
    p.drawEllipse(QPointF(x, y - 232), 70, 9);
    p.setBrush(QColor(110, 64, 8));
    p.drawEllipse(QPointF(x, y - 232), 61, 5.5);

    // A star on the cup, and a gleam down its left side.
    p.setPen(QPen(colour::deepGold, 1.2));
    QRadialGradient starLight(QPointF(x - 4, y - 182), 24);
    starLight.setColorAt(0, Qt::white);
    starLight.setColorAt(1, colour::gold);
    p.setBrush(starLight);
    p.drawPath(starPath(QPointF(x, y - 176), 24, 10, 5));
    p.setPen(QPen(QColor(255, 255, 240, 170), 5, Qt::SolidLine, Qt::RoundCap));
    // Without this the star's brush would also fill the area between the open curve and its chord.
    p.setBrush(Qt::NoBrush);
    QPainterPath gleam;
    gleam.moveTo(x - 52, y - 220);
    gleam.cubicTo(x - 52, y - 180, x - 40, y - 150, x - 26, y - 136);
    p.drawPath(gleam);
    p.restore();
}

void paintCelebration(QPainter& p, const QSizeF& size) {
    paintSky(p, size);
    paintStageFloor(p, size);
    paintConfetti(p, size);
    paintSparkles(p, QRectF(QPointF(0, 0), size), 60, 5, colour::paleGold);
    paintLaurel(p, -1);
    paintLaurel(p, 1);
    paintTrophy(p);

    // The box ends at y 88, just above the cup's rim, whose top is at 330 - 232 - 9 = 89.
    const QRectF heading(0, 8, size.width(), 80);
    QLinearGradient silver(heading.topLeft(), heading.bottomLeft());
    silver.setColorAt(0, Qt::white);
    silver.setColorAt(1, colour::silver);
    drawLettering(p, textPath(heading, QStringLiteral("مبروك"), letteringFont(62)), silver, colour::sky);

    // Clear of the question that opens 128 pixels below the middle, also of
    // a title bar of 40 pixels above it.
    const QRectF prize(0, 334, size.width(), 84);
    // In a picture 768 pixels high the middle is at 384, so the question opens at 512 and its
    // title bar at 472. The prize's box ends at 334 + 84 = 418, and starts 4 pixels below the
    // plinth.
    QLinearGradient gold(prize.topLeft(), prize.bottomLeft());
    gold.setColorAt(0, colour::paleGold);
    gold.setColorAt(0.55, colour::gold);
    gold.setColorAt(1, colour::orange);
    drawLettering(p, textPath(prize, QStringLiteral("مـلـيــون جنيه"), letteringFont(64)), gold, colour::orange);
}

} // namespace

QList<Picture> celebrationPictures() {
    // At 15 twips to the pixel this is 1024 by 768, the size the fixed positions above rely on.
    return {{"Form1", {15360, 11520}, paintCelebration}};
}

} // namespace zenvara::art
