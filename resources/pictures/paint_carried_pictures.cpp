// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Paints the pictures the program carries ready-painted, at a device pixel
// ratio of 1, exactly as the picture store paints them when it runs, and
// writes them into OUTPUT_FILE as the program carries them.
// Usage: paint_carried_pictures OUTPUT_FILE

#include "ui/pictures/CarriedPictures.h"
#include "ui/pictures/PictureStore.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FILE\n", argv[0]);
        return 2;
    }
    // No screen is needed to paint; the build may run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const zenvara::PictureStore store;
    QHash<QString, QImage> pictures;
    for (const QString& name : zenvara::carriedPictureNames()) {
        // This program carries no pictures itself: the store paints them.
        const QImage picture = store.pixmap(name, 1.0).toImage();
        if (picture.isNull()) {
            std::fprintf(stderr, "paint_carried_pictures: no picture %s\n", qPrintable(name));
            return 1;
        }
        pictures.insert(name, picture);
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(zenvara::carriedPicturesBytes(pictures)) < 0 ||
        !file.commit()) {
        std::fprintf(stderr, "paint_carried_pictures: cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
