// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The message dialog's background, a light card in a violet frame so that
// the message reads in dark text, and its question and information icons.

#include "ui/art/ArtKit.h"
#include "ui/art/Catalogue.h"

#include <QPainter>

namespace zenvara::art {

namespace {

// Where the dialog's buttons stand, in logical pixels (their row starts 960 twips down).
constexpr qreal buttonRowTop = 58;

void paintDialogBackground(QPainter& p, const QSizeF& size) {
    const QRectF whole(QPointF(0, 0), size);
    QLinearGradient frame(whole.topLeft(), whole.bottomRight());
    frame.setColorAt(0, colour::violet.lighter(130));
    frame.setColorAt(1, colour::navy);
    p.fillRect(whole, frame);

    const QRectF card = whole.adjusted(3, 3, -3, -3);
    QLinearGradient paper(card.topLeft(), card.bottomLeft());
    paper.setColorAt(0, QColor(250, 248, 255));
    paper.setColorAt(1, QColor(222, 222, 244));
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawRoundedRect(card, 3, 3);
    // A violet halo behind the icon's place at the top left.
    paintLightPool(p, QPointF(26, 26), 34, 30,
                   {{0, QColor(150, 110, 230, 70)}, {1, QColor(150, 110, 230, 0)}});

    // A slightly deeper strip behind the buttons, set off by a fine line.
    const QRectF buttonBar(card.left(), buttonRowTop, card.width(), card.bottom() - buttonRowTop);
    QLinearGradient bar(buttonBar.topLeft(), buttonBar.bottomLeft());
    bar.setColorAt(0, QColor(208, 210, 240));
    bar.setColorAt(1, QColor(188, 190, 228));
    p.setBrush(bar);
    p.drawRoundedRect(buttonBar, 3, 3);
    p.fillRect(QRectF(buttonBar.left(), buttonBar.top(), buttonBar.width(), 3), bar);
    p.setPen(QPen(faded(colour::violet, 0.35), 0.8));
    p.drawLine(QPointF(card.left() + 6, buttonRowTop), QPointF(card.right() - 6, buttonRowTop));

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::gold, 1));
    p.drawRoundedRect(card, 3, 3);
}

// A round glass icon with a white sign in its middle.
void paintSignIcon(QPainter& p, const QSizeF& size, const QString& sign, const PanelLook& look) {
    const QPointF centre(size.width() / 2, size.height() / 2);
    const qreal radius = size.width() / 2 - 3;
    QPainterPath orb;
    orb.addEllipse(centre, radius, radius);
    paintGlassPanel(p, orb, look);
    const QRectF signBox(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    drawLettering(p, textPath(signBox, sign, letteringFont(26)), QBrush(Qt::white), faded(colour::gold, 0.6));
}

} // namespace

QList<Picture> dialogPictures() {
    return {{"Imamb1", {3510, 1440}, paintDialogBackground},
            {"Imaq",
             {540, 540},
             [](QPainter& p, const QSizeF& size) {
                 paintSignIcon(
                     p, size, QStringLiteral("؟"),
                     {{150, 90, 240}, {70, 26, 140}, {100, 40, 170}, colour::paleGold, colour::gold});
             }},
            {"Imai", {540, 540}, [](QPainter& p, const QSizeF& size) {
                 paintSignIcon(p, size, QStringLiteral("i"),
                               {{90, 150, 255}, {24, 60, 180}, {40, 90, 210}, colour::paleGold, colour::sky});
             }}};
}

} // namespace zenvara::art
