// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes every picture of the store at scale 1 and 2, and the gallery's
// scenes composed from them, as PNG files into the folder given.

#include "Scenes.h"
#include "ui/controls/ControlLook.h"
#include "ui/pictures/PictureStore.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>

namespace {

// Scene positions come in twips: the won scene's 15360 x 11520 makes 1024 x 768 pixels.
constexpr qreal twipsPerPixel = 15.0;

// Divides as reals, so fractions survive: left 1450 becomes about 96.67, width 495 becomes 33.
QRectF pixels(const QRect& twips) {
    return {twips.left() / twipsPerPixel, twips.top() / twipsPerPixel, twips.width() / twipsPerPixel,
            twips.height() / twipsPerPixel};
}

QImage compose(const zenvara::PictureStore& store, const Scene& scene, qreal ratio) {
    const QPixmap background = store.pixmap(scene.background, ratio);
    QImage image(background.size(), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter opens, so that it draws in logical pixels: the same positions then
    // serve ratio 1 and 2, while the image's own size counts device pixels.
    image.setDevicePixelRatio(ratio);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.drawPixmap(0, 0, background);
    // List order is stacking order: a later picture covers an earlier one, as Imaq does Imamb1,
    // and the texts go over them all.
    for (const Placement& placement : scene.pictures)
        p.drawPixmap(QPointF(placement.twips) / twipsPerPixel, store.pixmap(placement.picture, ratio));

    // Roughly how the labels show their texts: right to left, right-aligned.
    p.setFont(zenvara::boardFont(9)); // 12 px
    p.setLayoutDirection(Qt::RightToLeft);
    for (const SampleText& sample : scene.texts) {
        p.setPen(sample.colour);
        // Under the right-to-left direction Qt would mirror AlignRight to the left edge;
        // AlignAbsolute keeps it at the right.
        p.drawText(pixels(sample.twips), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter, sample.text);
    }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before the application object, which picks its platform plugin when constructed; a
    // value already set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: zenvara_gallery <output folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates the folder itself with any missing parents, and succeeds if it already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "cannot create " << folder.path() << '\n';
        return 1;
    }

    const zenvara::PictureStore store;
    // Gathered with &=, which still evaluates its right side after a failure, so one failed save
    // doesn't stop the others.
    bool written = true;
    for (const qreal ratio : {1.0, 2.0}) {
        const QString suffix = QStringLiteral("@%1x.png").arg(ratio);
        for (const QString& name : zenvara::PictureStore::names())
            written &= store.pixmap(name, ratio).save(folder.filePath(name + suffix));
        for (const Scene& scene : galleryScenes())
            written &= compose(store, scene, ratio)
                           .save(folder.filePath(QStringLiteral("scene-") + scene.name + suffix));
    }
    if (!written) {
        err << "could not write every file into " << folder.path() << '\n';
        return 1;
    }
    return 0;
}
