// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ProgramIcon.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>
#include <QString>

namespace zenvara {

QIcon programIcon() {
    // One PNG file per size. Each is read as PNG by name: a reader left to
    // find the format itself first loads every image format plugin of the
    // system, and the icon needs none of them.
    QIcon icon;
    const QDir folder(QStringLiteral(":/icon"));
    for (const QString& file : folder.entryList({QStringLiteral("*.png")})) {
        QImageReader reader(folder.filePath(file), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace zenvara
