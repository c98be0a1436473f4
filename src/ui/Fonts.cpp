// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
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

// Registers each font file and returns their family names, in order.
QStringList registerFonts(std::initializer_list<const char*> files) {
    QStringList names;
    for (const char* file : files) {
        const int id = QFontDatabase::addApplicationFontFromData(resourceBytes(QString::fromLatin1(file)));
        names.append(QFontDatabase::applicationFontFamilies(id).value(0));
    }
    return names;
}

} // namespace

QStringList boardFontFamilies() {
    static const QStringList families =
        registerFonts({":/fonts/NotoSansArabicUI-Bold.ttf", ":/fonts/NotoSans-Bold.ttf"});
    return families;
}

QString letteringFontFamily() {
    static const QString family = registerFonts({":/fonts/Amiri-Bold.ttf"}).value(0);
    return family;
}

QString compactFontFamily() {
    static const QString family = registerFonts({":/fonts/NotoNaskhArabicUI-Bold.ttf"}).value(0);
    return family;
}

void prepareFonts() {
    const QStringList board = boardFontFamilies();
    const QString compact = compactFontFamily();
    QFontDatabase::families();
    // Qt asks fontconfig once a process for the faces that stand in for a
    // family's missing letters, whichever thread asks: asked here, the
    // board's first text finds the answer for both its faces.
    for (const QStringList& families : {board, QStringList{compact}}) {
        QFont font;
        font.setFamilies(families);
        font.setBold(true);
        QFontMetricsF(font).horizontalAdvance(QStringLiteral(u"ا"));
    }
}

} // namespace zenvara
