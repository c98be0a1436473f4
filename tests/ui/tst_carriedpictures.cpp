// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures the program carries ready-painted, linked in as the game
// links them: each is the very picture the store paints, and the store
// shows it from where it lies instead of painting it.

#include "ui/pictures/CarriedPictures.h"
#include "ui/pictures/PictureStore.h"

#include <QPainter>
#include <QPixmap>
#include <QTest>

using zenvara::carriedPicture;
using zenvara::carriedPictureNames;
using zenvara::PictureStore;

class TestCarriedPictures : public QObject {
    Q_OBJECT

private slots:
    // A picture painted at build time that no longer matches the painting
    // code (or the build's paint step left out) fails here.
    void eachCarriedPictureIsThePaintedOne() {
        QVERIFY(!carriedPictureNames().isEmpty());
        for (const QString& name : carriedPictureNames()) {
            const std::optional<QImage> carried = carriedPicture(name, 1.0);
            QVERIFY2(carried, qPrintable(name));
            QImage painted(carried->size(), QImage::Format_ARGB32_Premultiplied);
            painted.fill(Qt::transparent);
            {
                QPainter painter(&painted);
                PictureStore::paintOnce(painter, name, 1.0);
            }
            QCOMPARE(carried->convertToFormat(QImage::Format_ARGB32_Premultiplied), painted);
        }
    }

    void onlyTheirNamesAtRatioOneAreCarried_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("the board at ratio 2") << "FrmBoard2" << 2.0;
        QTest::newRow("the board at ratio 1.5") << "FrmBoard2" << 1.5;
        QTest::newRow("the question panel") << "Imaquest" << 1.0;
        QTest::newRow("the backdrop") << "Form1" << 1.0;
        QTest::newRow("no such picture") << "NoSuchPicture" << 1.0;
    }
    void onlyTheirNamesAtRatioOneAreCarried() {
        QFETCH(QString, name);
        QFETCH(qreal, ratio);
        QVERIFY(!carriedPicture(name, ratio));
    }

    // Prepared or asked for, the store's picture is the carried one itself:
    // its pixels are not painted, nor copied.
    void storeShowsTheCarriedPictureInPlace() {
        const QString name = carriedPictureNames().first();
        const std::optional<QImage> carried = carriedPicture(name, 1.0);
        QVERIFY(carried);
        PictureStore prepared;
        prepared.prepare({name}, 1.0);
        QCOMPARE(prepared.pixmap(name, 1.0).toImage().constBits(), carried->constBits());
        const PictureStore asked;
        QCOMPARE(asked.pixmap(name, 1.0).toImage().constBits(), carried->constBits());
        QCOMPARE(asked.pixmap(name, 1.0).devicePixelRatio(), 1.0);
    }

    // The bytes a picture is carried as give it back as it was.
    void bytesHoldThePicture() {
        QImage picture(3, 2, QImage::Format_RGB32);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                picture.setPixel(x, y, qRgb(40 * x, 90 * y, 7));
        const QByteArray bytes = zenvara::carriedPictureBytes(picture);
        QCOMPARE(bytes.size(), 16 + 3 * 2 * 4);
        const QImage back(reinterpret_cast<const uchar*>(bytes.constData()) + 16, 3, 2, 12, QImage::Format_RGB32);
        QCOMPARE(back, picture);
    }
};

QTEST_MAIN(TestCarriedPictures)
#include "tst_carriedpictures.moc"
