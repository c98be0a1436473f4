// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pictures/CarriedPictures.h"

#include <QResource>
#include <QtEndian>
#include <array>
#include <cstring>

namespace zenvara {

namespace {

// The bytes: a mark and the number of pictures; then for each picture the
// length of its UTF-8 name, the name padded to four bytes, its width, height
// and QImage format, and its pixels row after row with no padding. Numbers
// are little-endian 32-bit; the pixels are as the building machine holds
// them, which is the machine the program runs on.
constexpr std::array<char, 4> Mark{'Z', 'V', 'C', 'P'};
// Far beyond the largest picture or name of the game, so that no size overflows.
constexpr quint32 LargestSide = 8192;
constexpr quint32 LongestName = 256;

bool storable(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

qsizetype padded(qsizetype size) {
    return (size + 3) / 4 * 4;
}

void appendNumber(QByteArray& bytes, quint32 number) {
    std::array<uchar, 4> field{};
    qToLittleEndian<quint32>(number, field.data());
    bytes.append(reinterpret_cast<const char*>(field.data()), field.size());
}

// Reads the bytes front to back, never past their end.
class Reader {
public:
    Reader(const uchar* bytes, qsizetype size) : at_(bytes), left_(size) {}

    const uchar* take(qsizetype size) {
        if (size < 0 || size > left_)
            return nullptr;
        const uchar* const taken = at_;
        at_ += size;
        left_ -= size;
        return taken;
    }
    std::optional<quint32> number() {
        const uchar* const field = take(4);
        return field ? std::optional(qFromLittleEndian<quint32>(field)) : std::nullopt;
    }
    bool atEnd() const { return left_ == 0; }

private:
    const uchar* at_;
    qsizetype left_;
};

const QHash<QString, QImage>& carried() {
    static const QHash<QString, QImage> pictures = [] {
        const QResource resource(QStringLiteral(":/") + carriedPicturesPath());
        if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
            return QHash<QString, QImage>();
        return readCarriedPictures(resource.data(), resource.size());
    }();
    return pictures;
}

} // namespace

QStringList carriedPictureNames() {
    QStringList names{QStringLiteral("FrmBoard2"), QStringLiteral("Imaquest")};
    for (const char* answer : {"Imaansa", "Imaansb", "Imaansc", "Imaansd"})
        names.append(QLatin1String(answer));
    for (int step = 1; step <= 15; ++step)
        names.append(QStringLiteral("Imamo(%1)").arg(step));
    for (const char* help : {"Ima5050", "Imapaf", "Imaata", "Imagraph", "Imaw"})
        names.append(QLatin1String(help));
    return names;
}

QString carriedPicturesPath() {
    return QStringLiteral("carried-pictures");
}

std::optional<QImage> carriedPicture(const QString& name, qreal devicePixelRatio) {
    if (devicePixelRatio != 1.0)
        return std::nullopt;
    const auto found = carried().constFind(name);
    if (found == carried().constEnd())
        return std::nullopt;
    return *found;
}

QByteArray carriedPicturesBytes(const QHash<QString, QImage>& pictures) {
    QByteArray bytes(Mark.data(), Mark.size());
    appendNumber(bytes, quint32(pictures.size()));
    // In the names' order, so that every build writes the same bytes.
    QStringList names = pictures.keys();
    names.sort();
    for (const QString& key : names) {
        const QImage& picture = pictures[key];
        const QByteArray name = key.toUtf8();
        appendNumber(bytes, quint32(name.size()));
        bytes.append(name);
        bytes.append(padded(name.size()) - name.size(), '\0');
        const QImage image =
            storable(picture.format()) ? picture : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        appendNumber(bytes, quint32(image.width()));
        appendNumber(bytes, quint32(image.height()));
        appendNumber(bytes, quint32(image.format()));
        for (int row = 0; row < image.height(); ++row)
            bytes.append(reinterpret_cast<const char*>(image.constScanLine(row)), qsizetype(image.width()) * 4);
    }
    return bytes;
}

QHash<QString, QImage> readCarriedPictures(const uchar* bytes, qsizetype size) {
    Reader reader(bytes, size);
    const uchar* const mark = reader.take(Mark.size());
    const std::optional<quint32> count = reader.number();
    if (!mark || std::memcmp(mark, Mark.data(), Mark.size()) != 0 || !count)
        return {};
    QHash<QString, QImage> pictures;
    for (quint32 i = 0; i < *count; ++i) {
        const std::optional<quint32> nameSize = reader.number();
        if (!nameSize || *nameSize > LongestName)
            return {};
        const uchar* const name = reader.take(padded(*nameSize));
        const std::optional<quint32> width = reader.number();
        const std::optional<quint32> height = reader.number();
        const std::optional<quint32> format = reader.number();
        if (!name || !width || !height || !format || *width == 0 || *height == 0 || *width > LargestSide ||
            *height > LargestSide || !storable(QImage::Format(*format)))
            return {};
        const uchar* const pixels = reader.take(qsizetype(*width) * *height * 4);
        if (!pixels)
            return {};
        QImage picture(pixels, int(*width), int(*height), int(*width) * 4, QImage::Format(*format));
        // Read in place where the pixels lie as an image's must; copied where not.
        if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0)
            picture = picture.copy();
        pictures.insert(QString::fromUtf8(reinterpret_cast<const char*>(name), *nameSize), picture);
    }
    return reader.atEnd() ? pictures : QHash<QString, QImage>();
}

} // namespace zenvara
