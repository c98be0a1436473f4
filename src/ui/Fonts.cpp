#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>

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

} // namespace

QString boardFontFamily() {
    static const QString family = [] {
        QString name;
        for (const char* file : {":/fonts/Amiri-Regular.ttf", ":/fonts/Amiri-Bold.ttf"}) {
            const int id =
                QFontDatabase::addApplicationFontFromData(resourceBytes(QString::fromLatin1(file)));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (name.isEmpty() && !families.isEmpty())
                name = families.first();
        }
        return name;
    }();
    return family;
}

} // namespace zenvara
