// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The question panel and the four answer panels with their variants: glass
// hexagons on the stage's connector lines, the answer letter at the right end.

#include "ui/art/ArtKit.h"
#include "ui/art/Catalogue.h"
#include "ui/art/Words.h"

#include <QPainter>

namespace zenvara::art {

namespace {

const PanelLook restLook{{40, 62, 160}, {8, 16, 66}, {22, 34, 110}, colour::silver, faded(colour::sky, 0.7)};
const PanelLook chosenLook{{255, 206, 110}, {236, 118, 16}, {186, 76, 6}, colour::paleGold, colour::orange};
const PanelLook correctLook{{140, 240, 150}, {28, 158, 58}, {16, 108, 40}, {214, 255, 214}, colour::green};
const PanelLook darkLook{{22, 62, 40}, {6, 28, 18}, {10, 42, 26}, {70, 120, 84}, {20, 70, 40, 90}};

struct AnswerVariant {
    QString suffix;
    PanelLook look;
    QColor letter;
};

// A glass hexagon with a fine inner line that echoes the rim, as on a framed stage display.
// The inner line's inset from the panel's edge: 1.4 times as much at the ends.
constexpr qreal InnerInset = 3;

void paintFramedHexagon(QPainter& p, const QRectF& body, qreal tip, const PanelLook& look) {
    paintGlassPanel(p, hexagonPath(body, tip), look);
    p.setPen(QPen(faded(look.rim, 0.4), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hexagonPath(body.adjusted(InnerInset * 1.4, InnerInset, -InnerInset * 1.4, -InnerInset),
                           tip - InnerInset * 0.6));
}

// The letter stands at the right end, just inside the pointed end's inner
// line, with a pixel of the glass between them, so at the design's size it
// does not sit on the line; the board lays the answer text over the middle.
void paintAnswerPanel(QPainter& p, const QSizeF& size, const AnswerVariant& variant, const QString& letter) {
    const qreal tip = 7;
    const QRectF body(1.5, 3, size.width() - 3, size.height() - 6);
    paintFramedHexagon(p, body, tip, variant.look);
    const qreal innerPointStart = body.right() - InnerInset * 1.4 - (tip - InnerInset * 0.6);
    const QRectF letterBox(innerPointStart - 1.5 - 11, body.top(), 11, body.height());
    drawText(p, letterBox.translated(0.6, 0.8), letter, boardFont(12), QColor(0, 0, 0, 140));
    drawText(p, letterBox, letter, boardFont(12), variant.letter);
}

void paintQuestionPanel(QPainter& p, const QSizeF& size) {
    paintFramedHexagon(p, QRectF(2, 3, size.width() - 4, size.height() - 6), 18, restLook);
}

} // namespace

QList<Picture> panelPictures() {
    const QList<AnswerVariant> variants{{"", restLook, colour::gold},
                                        {"s", chosenLook, Qt::white},
                                        {"g", correctLook, Qt::white},
                                        {"b", darkLook, QColor(150, 170, 110)}};
    struct Answer {
        QChar id;
        int widthTwips;
    };
    const QList<Answer> answers{{'a', 4020}, {'b', 4020}, {'c', 4005}, {'d', 4020}};

    QList<Picture> pictures{{"Imaquest", {8055, 735}, paintQuestionPanel}};
    for (const Answer& answer : answers) {
        for (const AnswerVariant& variant : variants) {
            pictures.append(
                {QStringLiteral("Imaans") + answer.id + variant.suffix,
                 {answer.widthTwips, 510},
                 [variant, letter = answerLetter(answer.id.unicode() - u'a' + 1)](
                     QPainter& p, const QSizeF& size) { paintAnswerPanel(p, size, variant, letter); }});
        }
    }
    return pictures;
}

} // namespace zenvara::art
