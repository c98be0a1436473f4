// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fifteen steps of the prize ladder, at rest and reached. Each step is a
// thin row: its number at the right, a small diamond, then the prize.

#include "ui/art/ArtKit.h"
#include "ui/art/Catalogue.h"
#include "ui/art/Words.h"

#include <QPainter>

namespace zenvara::art {

namespace {

bool isGuaranteed(int step) {
    return step == 5 || step == 10;
}

void paintDiamond(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour) {
    QPainterPath diamond;
    diamond.moveTo(centre + QPointF(0, -radius));
    diamond.lineTo(centre + QPointF(radius, 0));
    diamond.lineTo(centre + QPointF(0, radius));
    diamond.lineTo(centre + QPointF(-radius, 0));
    diamond.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(diamond);
}

void paintRestRow(QPainter& p, const QRectF& row, bool guaranteed) {
    // Guaranteed steps get a lighter, steel-blue band and silver hairlines.
    QLinearGradient shade(row.topLeft(), row.topRight());
    shade.setColorAt(0, guaranteed ? QColor(16, 24, 70) : QColor(6, 10, 44));
    shade.setColorAt(0.75, guaranteed ? QColor(36, 52, 120) : QColor(14, 24, 78));
    shade.setColorAt(1, guaranteed ? QColor(56, 74, 150) : QColor(26, 40, 110));
    p.fillRect(row, shade);
    if (guaranteed) {
        QLinearGradient line(row.topLeft(), row.topRight());
        line.setColorAt(0, faded(colour::silver, 0.1));
        line.setColorAt(1, faded(colour::silver, 0.9));
        // Kept clear of the row's edges: the ladder's rows overlap by a third of a pixel.
        p.fillRect(QRectF(row.left(), row.top() + 0.4, row.width(), 0.9), line);
        p.fillRect(QRectF(row.left(), row.bottom() - 1.3, row.width(), 0.9), line);
    }
}

// A glowing orange bar; on a guaranteed step it is paler, with a white rim.
void paintReachedRow(QPainter& p, const QRectF& row, bool guaranteed) {
    p.fillRect(row, QColor(14, 24, 78));
    const QRectF bar = row.adjusted(0.5, 0.6, -0.5, -0.6);
    QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
    fill.setColorAt(0, guaranteed ? QColor(255, 248, 220) : QColor(255, 226, 140));
    fill.setColorAt(0.45, guaranteed ? QColor(255, 196, 90) : colour::orange.lighter(112));
    fill.setColorAt(1, QColor(200, 92, 8));
    p.setPen(QPen(guaranteed ? Qt::white : colour::paleGold, guaranteed ? 1.2 : 0.8));
    p.setBrush(fill);
    p.drawRoundedRect(bar, 3, 3);
}

void paintStep(QPainter& p, const QSizeF& size, int step, bool reached) {
    const QRectF row(QPointF(0, 0), size);
    const bool guaranteed = isGuaranteed(step);
    if (reached)
        paintReachedRow(p, row, guaranteed);
    else
        paintRestRow(p, row, guaranteed);

    const QColor ink = reached ? colour::night : guaranteed ? Qt::white : colour::gold;
    const QColor numberInk = reached ? colour::night : guaranteed ? Qt::white : colour::paleGold;
    const QFont font = boardFont(11);
    drawText(p, QRectF(size.width() - 20, 0, 17, size.height()), QString::number(step), font, numberInk,
             Qt::AlignHCenter | Qt::AlignBaseline);
    paintDiamond(p, QPointF(size.width() - 24, size.height() / 2), 1.8,
                 reached ? colour::night : colour::orange);
    drawText(p, QRectF(4, 0, size.width() - 33, size.height()), ladderPrize(step), font, ink,
             Qt::AlignRight | Qt::AlignBaseline);
}

} // namespace

QList<Picture> ladderPictures() {
    QList<Picture> pictures;
    for (const bool reached : {false, true}) {
        for (int step = 1; step <= 15; ++step) {
            const QString name = QStringLiteral("Imamo%1(%2)").arg(reached ? "s" : "").arg(step);
            pictures.append({name, {1845, 195}, [step, reached](QPainter& p, const QSizeF& size) {
                                 paintStep(p, size, step, reached);
                             }});
        }
    }
    return pictures;
}

} // namespace zenvara::art
