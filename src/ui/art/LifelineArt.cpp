// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The three lifeline badges: fifty-fifty, call a friend and the audience
// poll, each at rest, lit under the mouse, and spent (dimmed and crossed out).

#include "ui/art/ArtKit.h"
#include "ui/art/Catalogue.h"

#include <QPainter>
#include <QtMath>
#include <cmath>

namespace zenvara::art {

namespace {

// Builds nine drawable badges by pairing three symbol painters with three states. lifelinePictures
// stores a callback for each pair, and nothing is drawn until that callback gets a painter and a
// size. The callback runs paintBadge, which turns the state into colours once and passes them to
// the panel and the symbol, so a symbol painter needs no knowledge of the state. Painting goes
// from back to front: glow, glass oval, inner ring, symbol, cross.
enum class BadgeState { Rest, Lit, Spent };

struct BadgeStyle {
    PanelLook look;
    QColor symbolTop;
    QColor symbolBottom;
};

// Rest leaves the switch and takes the final return, so a value outside the three enumerators also
// gets the resting colours. The nested braces fill the structs by position, so reordering members
// would swap colours without an error.
BadgeStyle styleFor(BadgeState state) {
    switch (state) {
    case BadgeState::Lit:
        return {{{96, 130, 255}, {40, 40, 170}, {70, 40, 160}, colour::paleGold, colour::gold},
                Qt::white,
                colour::paleGold};
    case BadgeState::Spent:
        return {{{46, 50, 80}, {18, 20, 40}, {28, 30, 52}, colour::steel, {80, 90, 120, 60}},
                QColor(120, 126, 150),
                QColor(80, 86, 110)};
    case BadgeState::Rest:
        break;
    }
    return {{{50, 80, 200}, {14, 22, 96}, {40, 24, 120}, colour::silver, faded(colour::sky, 0.8)},
            Qt::white,
            QColor(170, 190, 235)};
}

// The gradient runs over the box passed in, not over the shape being filled, so parts of a symbol
// at the same height share the same tint.
QBrush symbolBrush(const QRectF& box, const BadgeStyle& style) {
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, style.symbolTop);
    fill.setColorAt(1, style.symbolBottom);
    return fill;
}

void paintFiftyFifty(QPainter& p, const QRectF& box, const BadgeStyle& style) {
    p.setPen(Qt::NoPen);
    p.setBrush(symbolBrush(box, style));
    p.drawPath(textPath(box, QStringLiteral("50:50"), boardFont(19)));
}

// A desk telephone: the handset resting on its cradle above a round dial,
// with two small sound waves of the ring beside it.
void paintTelephone(QPainter& p, const QRectF& box, const BadgeStyle& style) {
    // Offsets below are pixels from this point and do not grow with the badge; a larger badge gets
    // the same telephone with more glass around it.
    const QPointF c = box.center() + QPointF(-2, 1);
    const QBrush brush = symbolBrush(box, style);
    const QColor shadow(10, 14, 60);

    QPainterPath body;
    body.moveTo(c + QPointF(-9, -5));
    body.lineTo(c + QPointF(9, -5));
    body.cubicTo(c + QPointF(12, -5), c + QPointF(15, 9), c + QPointF(15, 11));
    body.quadTo(c + QPointF(15, 13), c + QPointF(12, 13));
    body.lineTo(c + QPointF(-12, 13));
    body.quadTo(c + QPointF(-15, 13), c + QPointF(-15, 11));
    body.cubicTo(c + QPointF(-15, 9), c + QPointF(-12, -5), c + QPointF(-9, -5));
    body.closeSubpath();
    p.setPen(QPen(shadow, 1.1));
    p.setBrush(brush);
    p.drawPath(body);

    // The dial: a ring of finger holes around a dark centre.
    const QPointF dial = c + QPointF(0, 5);
    p.setBrush(QColor(255, 255, 255, 60));
    // Still outlined with the body's shadow pen, which is switched off next so that the holes are
    // plain dots.
    p.drawEllipse(dial, 5.6, 5.6);
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    // With y pointing down, angles grow clockwise on screen: the holes run from 200 degrees (left,
    // a little above the middle) over the top to 200 + 7 * 30 = 410, that is 50 degrees at the
    // lower right. The remaining 150 degrees stay open at the bottom.
    for (int hole = 0; hole < 8; ++hole) {
        const qreal angle = qDegreesToRadians(200.0 + hole * 30.0);
        p.drawEllipse(dial + QPointF(std::cos(angle), std::sin(angle)) * 3.7, 0.9, 0.9);
    }
    p.drawEllipse(dial, 1.5, 1.5);

    // The handset: a bar with an ear and a mouth cup at its ends.
    QPainterPath handset;
    handset.moveTo(c + QPointF(-17, -6));
    handset.quadTo(c + QPointF(-17, -13), c + QPointF(-10, -13));
    handset.lineTo(c + QPointF(10, -13));
    handset.quadTo(c + QPointF(17, -13), c + QPointF(17, -6));
    handset.lineTo(c + QPointF(11, -6));
    handset.quadTo(c + QPointF(10, -9), c + QPointF(7, -9));
    handset.lineTo(c + QPointF(-7, -9));
    handset.quadTo(c + QPointF(-10, -9), c + QPointF(-11, -6));
    handset.closeSubpath();
    p.setPen(QPen(shadow, 1.1));
    p.setBrush(brush);
    p.drawPath(handset);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(brush, 1.6, Qt::SolidLine, Qt::RoundCap));
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock, so both arcs
    // cover 80 degrees from the right towards the top. They share the centre (17, -9), near the
    // handset's right end.
    for (const qreal radius : {4.0, 7.5})
        p.drawArc(QRectF(c + QPointF(17, -9) - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), 0,
                  80 * 16);
}

// Three heads and shoulders, the middle one in front.
void paintAudience(QPainter& p, const QRectF& box, const BadgeStyle& style) {
    const QPointF c = box.center() + QPointF(0, 1);
    const QBrush brush = symbolBrush(box, style);
    // The scale multiplies the offsets and not the anchor, so a figure grows around its own
    // position.
    auto person = [&](const QPointF& at, qreal scale) {
        p.setPen(QPen(QColor(10, 14, 60), 1.2));
        p.setBrush(brush);
        QPainterPath body;
        body.moveTo(at + QPointF(-8, 13) * scale);
        body.cubicTo(at + QPointF(-8, 3) * scale, at + QPointF(8, 3) * scale, at + QPointF(8, 13) * scale);
        body.closeSubpath();
        p.drawPath(body);
        p.drawEllipse(at + QPointF(0, -1.5) * scale, 4.6 * scale, 4.9 * scale);
    };
    person(c + QPointF(-13, -2.5), 1.0);
    person(c + QPointF(13, -2.5), 1.0);
    // Painted last to overlap its neighbours: its shoulders reach 8 * 1.2 = 9.6 to the right,
    // while the right figure's begin at 13 - 8 = 5.
    person(c + QPointF(0, -0.5), 1.2);
}

void paintCross(QPainter& p, const QRectF& box) {
    const QRectF arms = box.adjusted(box.width() * 0.2, 4, -box.width() * 0.2, -4);
    // The painter is a parameter because the glow pass draws through the one paintGlow hands to
    // its callback, while the other two passes draw on p.
    auto strokes = [&](QPainter& target, const QPen& pen) {
        target.setPen(pen);
        target.drawLine(arms.topLeft(), arms.bottomRight());
        target.drawLine(arms.topRight(), arms.bottomLeft());
    };
    paintGlow(p, box, 4, [&](QPainter& g) { strokes(g, QPen(colour::red, 6, Qt::SolidLine, Qt::RoundCap)); });
    // The dark pass is 2 px wider than the red one after it, which leaves a 1 px edge on both
    // sides. Finishing both dark lines first keeps that edge from cutting through the red where
    // the arms meet.
    strokes(p, QPen(QColor(60, 0, 0), 6.4, Qt::SolidLine, Qt::RoundCap));
    strokes(p, QPen(QColor(236, 50, 50), 4.4, Qt::SolidLine, Qt::RoundCap));
}

using SymbolPainter = void (*)(QPainter&, const QRectF&, const BadgeStyle&);

void paintBadge(QPainter& p, const QSizeF& size, SymbolPainter symbol, BadgeState state) {
    const BadgeStyle style = styleFor(state);
    // The 3.5 px margin leaves room for the lit rim's glow, whose 3 px pen already reaches 1.5 px
    // outside the oval before it is blurred.
    const QRectF oval(3.5, 3.5, size.width() - 7, size.height() - 7);
    QPainterPath outline;
    outline.addEllipse(oval);
    // Under the mouse the badge glows gold around its rim.
    if (state == BadgeState::Lit)
        paintGlow(p, QRectF(QPointF(0, 0), size), 2.5, [&](QPainter& g) {
            g.setPen(QPen(colour::gold, 3));
            g.setBrush(Qt::NoBrush);
            g.drawEllipse(oval);
        });
    paintGlassPanel(p, outline, style.look);
    p.setPen(QPen(faded(style.look.rim, 0.35), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(oval.adjusted(3, 3, -3, -3));
    symbol(p, oval, style);
    if (state == BadgeState::Spent)
        paintCross(p, QRectF(QPointF(0, 0), size));
}

} // namespace

QList<Picture> lifelinePictures() {
    const QList<std::pair<QString, SymbolPainter>> badges{
        {"Ima5050", paintFiftyFifty}, {"Imapaf", paintTelephone}, {"Imaata", paintAudience}};
    const QList<std::pair<QString, BadgeState>> states{
        {"", BadgeState::Rest}, {"h", BadgeState::Lit}, {"s", BadgeState::Spent}};
    QList<Picture> pictures;
    for (const auto& [name, symbol] : badges) {
        for (const auto& [suffix, state] : states) {
            // Symbol and state are captured by value, since the callback outlives the two local
            // lists. The name joins both parts: "Ima5050" with "h" gives the lit badge "Ima5050h".
            pictures.append({name + suffix, {1215, 750}, [symbol, state](QPainter& p, const QSizeF& size) {
                                 paintBadge(p, size, symbol, state);
                             }});
        }
    }
    return pictures;
}

} // namespace zenvara::art
