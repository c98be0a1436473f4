// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures and the credit labels' looks the program carries
// ready-painted, linked in as the game links them: each picture is the very
// picture the store paints, and the store shows it from where it lies
// instead of painting it.

#include "ui/controls/CarriedLabelLooks.h"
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
        QTest::newRow("a verdict") << "Imacorrect" << 1.0;
        QTest::newRow("a ladder step reached") << "Imamos(1)" << 1.0;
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

    // The bytes the pictures are carried as give them back as they were,
    // each read in place; bytes cut short or changed give none.
    void bytesHoldThePictures() {
        QImage opaque(3, 2, QImage::Format_RGB32);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                opaque.setPixel(x, y, qRgb(40 * x, 90 * y, 7));
        QImage seeThrough(1, 4, QImage::Format_ARGB32_Premultiplied);
        seeThrough.fill(qRgba(10, 0, 20, 30));
        const QHash<QString, QImage> pictures{{"Imamo(12)", opaque}, {"ab", seeThrough}};
        const QByteArray bytes = zenvara::carriedPicturesBytes(pictures);
        const auto* const data = reinterpret_cast<const uchar*>(bytes.constData());
        const QHash<QString, QImage> back = zenvara::readCarriedPictures(data, bytes.size());
        QCOMPARE(back, pictures);
        QVERIFY(back["ab"].constBits() >= data && back["ab"].constBits() < data + bytes.size());

        QVERIFY(zenvara::readCarriedPictures(data, bytes.size() - 1).isEmpty());
        QVERIFY(zenvara::readCarriedPictures(data, 6).isEmpty());
        QByteArray longer = bytes + "x";
        QVERIFY(zenvara::readCarriedPictures(reinterpret_cast<const uchar*>(longer.constData()), longer.size())
                    .isEmpty());
        QByteArray unmarked = bytes;
        unmarked[0] = 'X';
        QVERIFY(zenvara::readCarriedPictures(reinterpret_cast<const uchar*>(unmarked.constData()), unmarked.size())
                    .isEmpty());
        // The pictures are written in their names' order: "Imamo(12)" first.
        QCOMPARE(bytes.mid(12, 9), QByteArray("Imamo(12)"));
        // Its name's length, then its width and its height, made absurd.
        for (const qsizetype at : {qsizetype(8), qsizetype(8 + 4 + 12), qsizetype(8 + 4 + 12 + 4)}) {
            QByteArray absurd = bytes;
            absurd[at + 3] = char(0x7f);
            QVERIFY2(zenvara::readCarriedPictures(reinterpret_cast<const uchar*>(absurd.constData()), absurd.size())
                         .isEmpty(),
                     qPrintable(QString::number(at)));
        }
    }

    // The credit labels' looks read back as they were written, font and
    // all, and tell a carried label's size; bytes cut short, lengthened or
    // with a picture too small for its area give none.
    void labelLooksBytesHoldTheLooks() {
        QImage pixels(3, 2, QImage::Format_ARGB32_Premultiplied);
        pixels.fill(qRgba(200, 10, 0, 255));
        QFont font;
        font.setFamilies({QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Noto Sans")});
        font.setBold(true);
        font.setPixelSize(19);
        const zenvara::LabelsLook look{.labels = {{QStringLiteral("مسابقة"), qRgb(255, 255, 0), font,
                                                    QRect(1, 0, 2, 2), 1.0, true}},
                                       .picture = QStringLiteral("FrmBoard2"),
                                       .background = QSize(619, 499),
                                       .area = QRect(0, 0, 3, 2),
                                       .ratio = 1};
        const QByteArray bytes = zenvara::labelLooksBytes({{look, pixels}});
        const std::vector<zenvara::KeptLook> back = zenvara::readLabelLooks(bytes);
        QCOMPARE(back.size(), std::size_t(1));
        QVERIFY(back[0].look == look);
        QCOMPARE(back[0].pixels, pixels);

        QVERIFY(zenvara::readLabelLooks(bytes.chopped(1)).empty());
        QVERIFY(zenvara::readLabelLooks(bytes + "x").empty());
        zenvara::LabelsLook wider = look;
        wider.area.setWidth(4);
        QVERIFY(zenvara::readLabelLooks(zenvara::labelLooksBytes({{wider, pixels}})).empty());
    }

    // The game carries the looks its credit labels open with and cycle
    // through, and with them their sizes.
    void creditLabelSizesAreCarried() {
        const std::vector<zenvara::KeptLook>& looks = zenvara::carriedLabelLooks();
        QCOMPARE(looks.size(), std::size_t(4));
        for (const zenvara::LabelLook& label : looks.front().look.labels) {
            QCOMPARE(zenvara::carriedLabelSize(label.text, label.font, 1.0), std::optional(label.place.size()));
            QCOMPARE(zenvara::carriedLabelSize(label.text, label.font, 2.0), std::nullopt);
            QCOMPARE(zenvara::carriedLabelSize(label.text + QStringLiteral(" "), label.font, 1.0), std::nullopt);
        }
    }
};

QTEST_MAIN(TestCarriedPictures)
#include "tst_carriedpictures.moc"
