// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The small decoration in the board's corner: a glowing atom, for the
// science the questions are about.

#include "ui/art/ArtKit.h"
#include "ui/art/Catalogue.h"

#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

namespace zenvara::art {

namespace {

void paintAtom(QPainter& p, const QSizeF& size) {
    const QPointF centre(size.width() / 2, size.height() / 2);
    // Three orbits round a circle, then widened to fit the picture's shape.
    const QTransform widen = QTransform::fromTranslate(centre.x(), centre.y()).scale(1.7, 1);
    QList<QPainterPath> orbits;
    QList<QPointF> electrons;
    for (const qreal angle : {0.0, 60.0, 120.0}) {
        const QTransform turn = QTransform().rotate(angle) * widen;
        QPainterPath orbit;
        orbit.addEllipse(QPointF(0, 0), 12.5, 4.4);
        orbits.append(turn.map(orbit));
        electrons.append(turn.map(QPointF(12.5, 0)));
    }

    paintGlow(p, QRectF(QPointF(0, 0), size), 3, [&](QPainter& g) {
        g.setPen(QPen(colour::sky, 2.2));
        for (const QPainterPath& orbit : orbits)
            g.drawPath(orbit);
    });
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::paleGold, 0.9));
    for (const QPainterPath& orbit : orbits)
        p.drawPath(orbit);

    p.setPen(Qt::NoPen);
    for (const QPointF& electron : electrons) {
        QRadialGradient spark(electron, 2.6);
        spark.setColorAt(0, Qt::white);
        spark.setColorAt(0.5, colour::sky);
        spark.setColorAt(1, faded(colour::sky, 0));
        p.setBrush(spark);
        p.drawEllipse(electron, 2.6, 2.6);
    }
    QRadialGradient nucleus(centre - QPointF(1, 1), 4.5);
    nucleus.setColorAt(0, colour::paleGold);
    nucleus.setColorAt(0.5, colour::orange);
    nucleus.setColorAt(1, colour::deepGold);
    p.setBrush(nucleus);
    p.drawEllipse(centre, 3.6, 3.6);
}

} // namespace

QList<Picture> emblemPictures() {
    return {{"Imaw", {750, 435}, paintAtom}};
}

} // namespace zenvara::art
