// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The four friends of the call: drawn head-and-shoulder portraits, two men
// and two women, each with their own hair, clothes and backdrop.

#include "ui/art/ArtKit.h"
#include "ui/art/Catalogue.h"

#include <QPainter>
#include <QRadialGradient>

namespace zenvara::art {

namespace {

// Paints four portraits from one shared figure, varied by a small record of colours and style
// choices. portraitPictures fills the records, portrait wraps each in a callback, and
// paintPortrait later runs the layers from back to front. The layers share no state but the
// painter and the fixed head position, so their order decides what covers what. The figure is
// painted under an enlarging transform, while backdrop and frame are painted outside it to fit the
// picture's real edges.
enum class Hair { Short, Long, Headscarf };
enum class Neckline { Collar, Round, Vee };

// Filled by position in portraitPictures, so the order of the members matters, above all for the
// four neighbouring colours and the two flags at the end.
struct Friend {
    QColor backdrop;
    QColor skin;
    QColor hair; // or the headscarf
    QColor outfit;
    Hair hairStyle;
    Neckline neckline;
    bool beard;
    bool glasses;
};

// The face is laid out around this head, in the picture's logical pixels.
constexpr QPointF head{44.5, 30};
// These radii drive the face, the ears' distance and the scarf. Eyes, hair, beard and glasses use
// fixed offsets from the head, and the neck and shoulders use absolute coordinates around x =
// 44.5, so changing the head's size or place means adjusting those too.
constexpr qreal headRx = 12.5;
constexpr qreal headRy = 15.5;

// Light falls from the upper left. Callers pass the shape's own bounding box, so the full range
// from light to dark spans that shape whatever its size.
QBrush shaded(const QColor& colour, const QRectF& box) {
    QLinearGradient shade(box.topLeft(), box.bottomRight());
    shade.setColorAt(0, colour.lighter(125));
    shade.setColorAt(1, colour.darker(130));
    return shade;
}

void paintBackdrop(QPainter& p, const QSizeF& size, const QColor& backdrop) {
    // The light sits behind the head at 35% of the height. Beyond the radius the gradient keeps
    // its last colour, so distant corners stay at the darkest tone.
    QRadialGradient light(QPointF(size.width() / 2, size.height() * 0.35), size.width() * 0.7);
    light.setColorAt(0, backdrop.lighter(170));
    light.setColorAt(0.6, backdrop);
    light.setColorAt(1, backdrop.darker(250));
    p.fillRect(QRectF(QPointF(0, 0), size), light);
}

void paintShoulders(QPainter& p, const QSizeF& size, const Friend& f) {
    const qreal bottom = size.height();
    QPainterPath body;
    // The outline starts and ends on the picture's bottom edge, which the later enlargement keeps
    // in place, so no gap opens under the figure.
    body.moveTo(6, bottom);
    body.cubicTo(8, 60, 20, 54, 36, 52);
    body.lineTo(53, 52);
    body.cubicTo(69, 54, 81, 60, 83, bottom);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(shaded(f.outfit, body.boundingRect()));
    p.drawPath(body);

    // The neck, slightly shadowed under the chin.
    QLinearGradient neck(0, 42, 0, 56);
    neck.setColorAt(0, f.skin.darker(125));
    neck.setColorAt(1, f.skin);
    p.setBrush(neck);
    QPainterPath neckPath;
    neckPath.moveTo(38.5, 42);
    neckPath.lineTo(50.5, 42);
    neckPath.lineTo(51, 53);
    // A quadratic curve reaches halfway to its control point: the skin dips to (53 + 62) / 2 =
    // 57.5 for a V neck and to (53 + 56) / 2 = 54.5 for the others.
    neckPath.quadTo(44.5, f.neckline == Neckline::Vee ? 62 : 56, 38, 53);
    neckPath.closeSubpath();
    p.drawPath(neckPath);

    p.setBrush(f.outfit.lighter(150));
    switch (f.neckline) {
    case Neckline::Collar:
        // The side factor mirrors the wing about x = 44.5. The pen is still off here, so the wings
        // have no outline.
        for (const qreal side : {-1.0, 1.0}) {
            QPainterPath wing;
            wing.moveTo(44.5 + side * 7, 50.5);
            wing.lineTo(44.5 + side * 1, 57);
            wing.lineTo(44.5 + side * 10, 55.5);
            wing.closeSubpath();
            p.setBrush(QColor(246, 248, 252));
            p.drawPath(wing);
        }
        break;
    case Neckline::Round:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(f.outfit.darker(140), 2.2));
        // From 200 degrees, 140 degrees anticlockwise, to 340: the lower part of the ellipse,
        // which hangs as a neckline.
        p.drawArc(QRectF(36.5, 45, 16, 10), 200 * 16, 140 * 16);
        break;
    case Neckline::Vee:
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(f.outfit.lighter(140), 1.2));
        p.drawLine(QPointF(37.5, 52.5), QPointF(44.5, 61.5));
        p.drawLine(QPointF(51.5, 52.5), QPointF(44.5, 61.5));
        break;
    }
}

QPainterPath faceOutline() {
    QPainterPath face;
    face.addEllipse(head, headRx, headRy);
    return face;
}

// Short hair has nothing behind the head, so this paints nothing for it. The caller runs it before
// the shoulders for long hair and after them for a headscarf.
void paintHairBehind(QPainter& p, const Friend& f) {
    p.setPen(Qt::NoPen);
    if (f.hairStyle == Hair::Long) {
        QPainterPath mane;
        mane.moveTo(head + QPointF(-15, -6));
        mane.cubicTo(head + QPointF(-17, -24), head + QPointF(17, -24), head + QPointF(15, -6));
        mane.cubicTo(head + QPointF(19, 10), head + QPointF(20, 22), head + QPointF(17, 28));
        // The mane ends at y = 30 + 28 = 58, lower than the shoulders' top at 52, so the shoulders
        // painted afterwards hide its straight lower edge.
        mane.lineTo(head + QPointF(-17, 28));
        mane.cubicTo(head + QPointF(-20, 22), head + QPointF(-19, 10), head + QPointF(-15, -6));
        p.setBrush(shaded(f.hair, mane.boundingRect()));
        p.drawPath(mane);
    } else if (f.hairStyle == Hair::Headscarf) {
        // The scarf wraps the head and falls over the shoulders.
        QPainterPath scarf;
        scarf.addEllipse(head + QPointF(0, -1), headRx + 4.5, headRy + 4);
        QPainterPath drape;
        drape.moveTo(head + QPointF(-16, 4));
        drape.cubicTo(head + QPointF(-19, 20), head + QPointF(-22, 28), head + QPointF(-25, 43));
        drape.lineTo(head + QPointF(25, 43));
        drape.cubicTo(head + QPointF(22, 28), head + QPointF(19, 20), head + QPointF(16, 4));
        drape.closeSubpath();
        // The two shapes overlap, and under the path's odd-even fill the overlap would be left as
        // a hole if they were simply added together. Uniting them gives one solid outline and one
        // gradient over the whole scarf.
        scarf = scarf.united(drape);
        p.setBrush(shaded(f.hair, scarf.boundingRect()));
        p.drawPath(scarf);
        // Soft folds in the drape.
        p.setPen(QPen(f.hair.darker(135), 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawLine(head + QPointF(-9, 20), head + QPointF(-15, 42));
        p.drawLine(head + QPointF(9, 20), head + QPointF(15, 42));
    }
}

void paintFace(QPainter& p, const Friend& f) {
    p.setPen(Qt::NoPen);
    // Ears go down before the face, which hides their inner halves. A headscarf covers them, so
    // they are left out.
    if (f.hairStyle != Hair::Headscarf) {
        p.setBrush(f.skin.darker(112));
        for (const qreal side : {-1.0, 1.0})
            p.drawEllipse(head + QPointF(side * headRx, 2), 2.6, 4);
    }
    QRadialGradient skin(head + QPointF(-3, -4), headRy * 1.3);
    skin.setColorAt(0, f.skin.lighter(110));
    skin.setColorAt(1, f.skin.darker(118));
    p.setBrush(skin);
    p.drawPath(faceOutline());

    // Cheeks.
    for (const qreal side : {-1.0, 1.0}) {
        // The gradient's radius equals the circle's and its last stop is fully transparent, so the
        // blush fades out without a visible rim.
        QRadialGradient blush(head + QPointF(side * 7, 6), 3.2);
        blush.setColorAt(0, QColor(236, 110, 110, 90));
        blush.setColorAt(1, QColor(236, 110, 110, 0));
        p.setBrush(blush);
        p.drawEllipse(head + QPointF(side * 7, 6), 3.2, 3.2);
    }
    // Eyes and brows.
    for (const qreal side : {-1.0, 1.0}) {
        const QPointF eye = head + QPointF(side * 5, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(eye, 2.5, 1.7);
        p.setBrush(QColor(60, 36, 20));
        p.drawEllipse(eye, 1.4, 1.5);
        p.setBrush(Qt::white);
        // The offset is not mirrored by side: both highlights sit at the upper right, as from one
        // light.
        p.drawEllipse(eye + QPointF(0.5, -0.5), 0.45, 0.45);
        // With a headscarf the hair colour holds the cloth's colour, so the brows take a fixed
        // brown instead.
        p.setPen(QPen(f.hairStyle == Hair::Headscarf ? QColor(50, 34, 24) : f.hair.darker(130), 1.1,
                      Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(eye + QPointF(-3, -5.2), QSizeF(6, 4)), 30 * 16, 120 * 16);
    }
    // Nose and smile.
    p.setPen(QPen(f.skin.darker(140), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(head + QPointF(-1.8, 3), QSizeF(3.6, 3)), 200 * 16, 140 * 16);
    QPainterPath smile;
    smile.moveTo(head + QPointF(-4.5, 8.5));
    // Two curves between the same corners enclose the teeth: at the middle the lower one reaches
    // (8.5 + 13) / 2 = 10.75 and the upper one 9.5, a gap of 1.25.
    smile.quadTo(head + QPointF(0, 13), head + QPointF(4.5, 8.5));
    smile.quadTo(head + QPointF(0, 10.5), head + QPointF(-4.5, 8.5));
    p.setPen(QPen(QColor(140, 50, 50), 0.8));
    p.setBrush(QColor(250, 250, 250));
    p.drawPath(smile);
}

// Runs after the face so that the hairline or scarf edge covers the forehead. In the two hair
// styles the first curve goes over the crown and the next two return along the hairline.
void paintHairFront(QPainter& p, const Friend& f) {
    p.save();
    p.setPen(Qt::NoPen);
    QPainterPath top;
    switch (f.hairStyle) {
    case Hair::Short:
        // Cropped hair with a side parting.
        top.moveTo(head + QPointF(-13, 1));
        top.cubicTo(head + QPointF(-15, -22), head + QPointF(15, -22), head + QPointF(13, 1));
        top.cubicTo(head + QPointF(12, -6), head + QPointF(9, -9), head + QPointF(3, -10));
        top.cubicTo(head + QPointF(-3, -11), head + QPointF(-10, -8), head + QPointF(-13, 1));
        break;
    case Hair::Long:
        // A sweeping fringe, parted to one side.
        top.moveTo(head + QPointF(-13.5, 4));
        top.cubicTo(head + QPointF(-16, -21), head + QPointF(15, -22), head + QPointF(13.5, 4));
        top.cubicTo(head + QPointF(11, -7), head + QPointF(4, -9), head + QPointF(-4, -11));
        top.cubicTo(head + QPointF(-8, -6), head + QPointF(-11, -3), head + QPointF(-13.5, 4));
        break;
    case Hair::Headscarf:
        // The scarf's edge framing the forehead and temples: a ring (the
        // path's odd-even fill leaves the face open), clipped below the eyes.
        top.addEllipse(head + QPointF(0, -1), headRx + 4.5, headRy + 4);
        // The opening is half a pixel narrower than the face on both sides, so the scarf overlaps
        // the face's edge and no backdrop shows between them.
        top.addEllipse(head + QPointF(0, 2), headRx - 0.5, headRy - 1.5);
        p.setClipRect(QRectF(head.x() - 20, head.y() - 22, 40, 30));
        break;
    }
    p.setBrush(shaded(f.hair, top.boundingRect()));
    p.drawPath(top);
    // Lifts the headscarf's clip before the sheen is drawn; the restore at the end then brings
    // back the caller's clip and pen.
    p.setClipping(false);
    // A light sheen on the hair or scarf.
    p.setPen(QPen(faded(Qt::white, 0.35), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(head + QPointF(-9, -16), QSizeF(12, 10)), 100 * 16, 60 * 16);
    p.restore();
}

void paintBeard(QPainter& p, const Friend& f) {
    QPainterPath beard;
    // A trimmed beard along the jaw, with a moustache, leaving the smile free.
    beard.moveTo(head + QPointF(-12.2, 4));
    beard.cubicTo(head + QPointF(-11.5, 13), head + QPointF(-6, 16), head + QPointF(0, 16));
    beard.cubicTo(head + QPointF(6, 16), head + QPointF(11.5, 13), head + QPointF(12.2, 4));
    beard.cubicTo(head + QPointF(10, 9), head + QPointF(6, 7.5), head + QPointF(0, 7.2));
    beard.cubicTo(head + QPointF(-6, 7.5), head + QPointF(-10, 9), head + QPointF(-12.2, 4));
    QPainterPath mouth;
    mouth.addEllipse(head + QPointF(0, 10.3), 5, 2.6);
    p.setPen(Qt::NoPen);
    p.setBrush(f.hair);
    // The beard is painted over the finished face, so the mouth must be cut out or the smile would
    // vanish. The opening spans 7.7 to 12.9 below the head's centre, around the smile's 8.5 to
    // 10.75.
    p.drawPath(beard.subtracted(mouth));
}

void paintGlasses(QPainter& p) {
    p.setPen(QPen(QColor(30, 30, 40), 1.0));
    p.setBrush(QColor(255, 255, 255, 40));
    // Subtracting half the lens width centres a lens on the eye at 5 px from the middle. The inner
    // edges fall at 5 - 3.6 = 1.4, where the bridge attaches.
    for (const qreal side : {-1.0, 1.0})
        p.drawRoundedRect(QRectF(head + QPointF(side * 5 - 3.6, -2.7), QSizeF(7.2, 5.4)), 1.8, 1.8);
    p.drawLine(head + QPointF(-1.4, -0.6), head + QPointF(1.4, -0.6));
}

void paintFrame(QPainter& p, const QSizeF& size) {
    // Half of the 1.5 px pen falls outside its rectangle, so an inset of 0.75 keeps the whole gold
    // line within the picture.
    const QRectF frame = QRectF(QPointF(0, 0), size).adjusted(0.75, 0.75, -0.75, -0.75);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour::gold, 1.5));
    p.drawRect(frame);
    p.setPen(QPen(faded(colour::night, 0.6), 0.8));
    p.drawRect(frame.adjusted(1.4, 1.4, -1.4, -1.4));
}

void paintPortrait(QPainter& p, const QSizeF& size, const Friend& f) {
    paintBackdrop(p, size, f.backdrop);
    // The figure is drawn on a fixed layout, enlarged a little about the bottom middle.
    p.save();
    // Moving the bottom middle to the origin, scaling and moving back leaves that point fixed. In
    // a picture 73 high, the head's centre at y = 30 rises to 73 - 43 * 1.12 = 24.84.
    p.translate(size.width() / 2, size.height());
    p.scale(1.12, 1.12);
    p.translate(-size.width() / 2, -size.height());
    if (f.hairStyle == Hair::Long)
        paintHairBehind(p, f);
    paintShoulders(p, size, f);
    if (f.hairStyle == Hair::Headscarf)
        paintHairBehind(p, f);
    paintFace(p, f);
    if (f.beard)
        paintBeard(p, f);
    paintHairFront(p, f);
    if (f.glasses)
        paintGlasses(p);
    p.restore();
    paintFrame(p, size);
}

Picture portrait(const QString& name, const Friend& f) {
    // The record is captured by value because the reference points to a temporary that is gone by
    // the time the picture is painted.
    return {name, {1335, 1095}, [f](QPainter& p, const QSizeF& size) { paintPortrait(p, size, f); }};
}

} // namespace

QList<Picture> portraitPictures() {
    return {
        portrait("Imajohn", {{40, 70, 160},
                             {240, 200, 165},
                             {112, 70, 34},
                             {40, 110, 200},
                             Hair::Short,
                             Neckline::Collar,
                             false,
                             false}),
        portrait("Imamartin", {{20, 96, 110},
                               {184, 128, 88},
                               {34, 26, 24},
                               {46, 140, 80},
                               Hair::Short,
                               Neckline::Round,
                               true,
                               true}),
        portrait("Imajulie", {{120, 50, 140},
                              {248, 214, 188},
                              {186, 94, 40},
                              {220, 70, 84},
                              Hair::Long,
                              Neckline::Vee,
                              false,
                              false}),
        portrait("Imamary", {{56, 40, 128},
                             {214, 164, 124},
                             {34, 140, 150},
                             {190, 80, 130},
                             Hair::Headscarf,
                             Neckline::Round,
                             false,
                             false}),
    };
}

} // namespace zenvara::art
