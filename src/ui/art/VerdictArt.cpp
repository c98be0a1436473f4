// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two verdict banners: green for a right answer, red for a wrong one,
// each with its mark in a round seal at the right and the word beside it.

#include "ui/art/ArtKit.h"
#include "ui/art/Catalogue.h"
#include "ui/art/Words.h"

#include <QPainter>

namespace zenvara::art {

namespace {

// Makes two banners from one painter, with the wording, the colours and the choice of mark held in
// a record that its callback keeps. paintVerdict lays out from the right: the panel's height sets
// the seal's radius, the radius sets the seal's centre, and the words get the width that is left.
struct Verdict {
    QString words;
    PanelLook look;
    bool right;
};

void paintMark(QPainter& p, const QPointF& centre, qreal radius, const Verdict& verdict) {
    QPainterPath seal;
    seal.addEllipse(centre, radius, radius);
    paintGlassPanel(p, seal,
                    {Qt::white, QColor(226, 232, 240), QColor(190, 200, 214), colour::paleGold,
                     faded(colour::gold, 0.8)});
    p.setBrush(Qt::NoBrush);
    // Pen width follows the radius, so the mark keeps its proportions at other sizes.
    p.setPen(
        QPen(verdict.look.middle.darker(115), radius * 0.26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(verdict.right ? tickPath(centre, radius) : crossPath(centre, radius));
}

void paintVerdict(QPainter& p, const QSizeF& size, const Verdict& verdict) {
    const QRectF body(3, 6, size.width() - 6, size.height() - 12);
    paintGlassPanel(p, hexagonPath(body, 16), verdict.look);
    // Leaves 5 px of panel above and below the seal. For a 208 by 68 banner the body is 56 high,
    // the radius 23 and the seal's centre x is 205 - 16 - 23 = 166.
    const qreal radius = body.height() / 2 - 5;
    const QPointF sealCentre(body.right() - 16 - radius, body.center().y());
    paintMark(p, sealCentre, radius, verdict);

    // Of the 24 px taken off, 18 are the left margin and 6 the gap before the seal; in the same
    // example the box runs from 21 to 137 and the seal starts at 143.
    const QRectF wordsBox(body.left() + 18, body.top(), sealCentre.x() - radius - body.left() - 24,
                          body.height());
    QLinearGradient fill(wordsBox.topLeft(), wordsBox.bottomLeft());
    fill.setColorAt(0, Qt::white);
    fill.setColorAt(1, colour::paleGold);
    drawLettering(p, textPath(wordsBox, verdict.words, letteringFont(22)), fill, verdict.look.glow);
}

} // namespace

QList<Picture> verdictPictures() {
    // The words are fetched when the list is built and copied into the callback, so repainting
    // does not look them up again.
    const Verdict right{rightAnswerWords(),
                        {{120, 236, 130}, {24, 150, 54}, {10, 96, 34}, {220, 255, 220}, colour::green},
                        true};
    const Verdict wrong{wrongAnswerWords(),
                        {{255, 130, 120}, {196, 24, 32}, {120, 8, 16}, {255, 214, 210}, colour::red},
                        false};
    return {{"Imacorrect",
             {3120, 1020},
             [right](QPainter& p, const QSizeF& size) { paintVerdict(p, size, right); }},
            {"Imaincorrect", {3150, 1035}, [wrong](QPainter& p, const QSizeF& size) {
                 paintVerdict(p, size, wrong);
             }}};
}

} // namespace zenvara::art
