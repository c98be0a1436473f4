// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>
#include <initializer_list>

namespace zenvara {

namespace {

// The font file's bytes as the program carries them. They are stored
// uncompressed, so the font database reads them in place: no copy of a
// megabyte of font data on the heap, and nothing to unpack at start.
QByteArray resourceBytes(const QString& path) {
    const QResource resource(path);
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
}

// Registers each font file and returns the family name of the first.
QString registerFonts(std::initializer_list<const char*> files) {
    QString name;
    for (const char* file : files) {
        const int id = QFontDatabase::addApplicationFontFromData(resourceBytes(QString::fromLatin1(file)));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (name.isEmpty() && !families.isEmpty())
            name = families.first();
    }
    return name;
}

} // namespace

QString boardFontFamily() {
    static const QString family = registerFonts({":/fonts/Amiri-Regular.ttf", ":/fonts/Amiri-Bold.ttf"});
    return family;
}

QString compactFontFamily() {
    static const QString family = registerFonts({":/fonts/NotoNaskhArabicUI-Bold.ttf"});
    return family;
}

} // namespace zenvara
