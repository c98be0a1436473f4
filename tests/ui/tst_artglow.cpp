// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A soft glow is the shape blurred by three box passes along the rows and
// three down the columns, pixels beyond the edge counting as transparent:
// the glow must give exactly what a plain, slow box blur gives, whatever the
// layer's size against the blur's window.

#include "ui/art/ArtKit.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <array>

namespace {

// The shape every case glows: a ring and a bar, antialiased, so that the
// layer holds partly covered pixels as well as full and empty ones.
void drawShape(QPainter& p, const QSizeF& size) {
    p.setPen(QPen(QColor(245, 197, 66), 3));
    p.setBrush(QColor(110, 170, 255, 180));
    p.drawEllipse(QRectF(QPointF(0, 0), size).adjusted(2, 2, -2, -2));
    p.fillRect(QRectF(0, size.height() / 2 - 1, size.width(), 2), QColor(220, 36, 44));
}

// One box pass, pixel by pixel: each channel is the floor of the mean over
// the 2 * radius + 1 pixels around it along one direction.
QImage boxPass(const QImage& source, int radius, bool alongRows) {
    QImage result(source.size(), source.format());
    const int length = alongRows ? source.width() : source.height();
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x) {
            std::array<int, 4> sum{};
            const int at = alongRows ? x : y;
            for (int i = at - radius; i <= at + radius; ++i) {
                if (i < 0 || i >= length)
                    continue;
                const QRgb c = alongRows ? source.pixel(i, y) : source.pixel(x, i);
                sum[0] += qRed(c);
                sum[1] += qGreen(c);
                sum[2] += qBlue(c);
                sum[3] += qAlpha(c);
            }
            const int window = 2 * radius + 1;
            reinterpret_cast<QRgb*>(result.scanLine(y))[x] =
                qRgba(sum[0] / window, sum[1] / window, sum[2] / window, sum[3] / window);
        }
    return result;
}

} // namespace

class TestArtGlow : public QObject {
    Q_OBJECT

private slots:
    void glowIsThePlainBoxBlurOfItsShape_data();
    void glowIsThePlainBoxBlurOfItsShape();
};

void TestArtGlow::glowIsThePlainBoxBlurOfItsShape_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("radius");
    // The blur's radius is half the glow's radius, at least 1.
    QTest::newRow("small radius") << QSize(40, 30) << qreal(2);
    QTest::newRow("wide layer") << QSize(90, 24) << qreal(10);
    QTest::newRow("window taller than the layer") << QSize(30, 6) << qreal(16);
    QTest::newRow("window wider than the layer") << QSize(5, 40) << qreal(16);
    QTest::newRow("window just the layer's height") << QSize(20, 11) << qreal(10);
}

void TestArtGlow::glowIsThePlainBoxBlurOfItsShape() {
    QFETCH(QSize, size);
    QFETCH(qreal, radius);

    QImage glow(size, QImage::Format_ARGB32_Premultiplied);
    glow.fill(Qt::transparent);
    {
        QPainter p(&glow);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        zenvara::art::paintGlow(p, QRectF(QPointF(0, 0), size), radius,
                                [&size](QPainter& g) { drawShape(g, size); });
    }

    QImage expected(size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter p(&expected);
        p.setRenderHint(QPainter::Antialiasing);
        drawShape(p, size);
    }
    const int boxRadius = qMax(1, qRound(radius / 2));
    for (int pass = 0; pass < 3; ++pass)
        expected = boxPass(boxPass(expected, boxRadius, true), boxRadius, false);

    const auto shows = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    return true;
        return false;
    };
    QVERIFY(shows(expected)); // a blur of nothing would match any blur of nothing
    QCOMPARE(glow, expected);
}

QTEST_MAIN(TestArtGlow)

#include "tst_artglow.moc"
