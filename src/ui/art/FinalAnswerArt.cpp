// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The final-answer prompt: its banner (dim as loaded, lit while asking) and
// the round Yes and No buttons (at rest and under the mouse).

#include "ui/art/ArtKit.h"
#include "ui/art/Catalogue.h"
#include "ui/art/Words.h"

#include <QPainter>

namespace zenvara::art {

namespace {

// Pairs each prompt element with a dim and a lit look, chosen by a flag, and paints both states
// through the same code. Only colours and the lettering's effects depend on `lit`; outlines and
// text positions come from the size alone, so exchanging one state's picture for the other moves
// nothing. The catalogue entries at the end fix the flags in their paint callbacks, which need
// just a painter and a size.
void paintBanner(QPainter& p, const QSizeF& size, bool lit) {
    const QRectF body(2, 2.5, size.width() - 4, size.height() - 5);
    const PanelLook look =
        lit ? PanelLook{{120, 70, 220}, {50, 16, 120}, {80, 30, 150}, colour::paleGold, colour::gold}
            : PanelLook{{40, 46, 110}, {12, 14, 54}, {24, 26, 80}, colour::steel, faded(colour::sky, 0.35)};
    paintGlassPanel(p, hexagonPath(body, 12), look);
    const QPainterPath words = textPath(body, finalAnswerQuestion(), boardFont(16));
    if (lit) {
        QLinearGradient fill(body.topLeft(), body.bottomLeft());
        fill.setColorAt(0, Qt::white);
        fill.setColorAt(1, colour::gold);
        drawLettering(p, words, fill, faded(colour::orange, 0.7));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 196, 224));
        p.drawPath(words);
    }
}

// A glass button with a tick (yes) or a cross (no), brighter with a gold rim when lit.
void paintAnswerButton(QPainter& p, const QSizeF& size, bool yes, bool lit) {
    // The factors are percentages: darker(100) leaves the base colour as it is, so a lit button
    // shows it pure in the middle, while at rest darker(160) dims it.
    const QColor base = yes ? colour::green : colour::red;
    const PanelLook look{base.lighter(lit ? 175 : 130), base.darker(lit ? 100 : 160),
                         base.darker(lit ? 130 : 200), lit ? colour::paleGold : colour::silver,
                         lit ? colour::gold : faded(base, 0.6)};
    const QPointF centre(size.width() / 2, size.height() / 2);
    // The shorter side decides, with 4 pixels left around the disc: 42 by 41 pixels gives 41 / 2 -
    // 4 = 16.5.
    const qreal radius = qMin(size.width(), size.height()) / 2 - 4;
    QPainterPath button;
    button.addEllipse(centre, radius, radius);
    paintGlassPanel(p, button, look);

    const QPainterPath mark = yes ? tickPath(centre, radius) : crossPath(centre, radius);
    p.setBrush(Qt::NoBrush);
    // A wider, translucent stroke shifted down and right serves as the mark's shadow, so it has to
    // be painted first.
    p.setPen(QPen(QColor(0, 0, 0, 110), radius * 0.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(mark.translated(0.6, 0.9));
    p.setPen(QPen(lit ? Qt::white : QColor(226, 232, 240), radius * 0.24, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPath(mark);
}

Picture button(const QString& name, QSize twips, bool yes, bool lit) {
    // The flags are captured by value because the callback outlives this call.
    return {name, twips,
            [yes, lit](QPainter& p, const QSizeF& size) { paintAnswerButton(p, size, yes, lit); }};
}

} // namespace

QList<Picture> finalAnswerPictures() {
    return {{"Imafinans", {4020, 450}, [](QPainter& p, const QSizeF& size) { paintBanner(p, size, false); }},
            {"Imafinanson", {4020, 450}, [](QPainter& p, const QSizeF& size) { paintBanner(p, size, true); }},
            button("Imayoff", {630, 615}, true, false),
            button("Imayon", {630, 615}, true, true),
            button("Imanoff", {615, 615}, false, false),
            button("Imanon", {615, 615}, false, true)};
}

} // namespace zenvara::art
