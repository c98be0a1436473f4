// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pictures/CarriedPictures.h"

#include <QResource>
#include <QtEndian>
#include <array>
#include <cstring>

namespace zenvara {

namespace {

// The header: a mark, then the width, the height and the QImage format, each
// a little-endian 32-bit number. The pixels follow, row after row, with no
// padding.
constexpr std::array<char, 4> Mark{'Z', 'V', 'C', 'P'};
constexpr qsizetype HeaderSize = 16;
// Far beyond the largest picture of the game, so that a size never overflows.
constexpr quint32 LargestSide = 8192;

quint32 field(const uchar* header, int index) {
    return qFromLittleEndian<quint32>(header + 4 * index);
}

bool storable(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QStringList carriedPictureNames() {
    return {QStringLiteral("FrmBoard2")};
}

QString carriedPicturePath(const QString& name) {
    return QStringLiteral("carried-pictures/") + name;
}

std::optional<QImage> carriedPicture(const QString& name, qreal devicePixelRatio) {
    if (devicePixelRatio != 1.0 || !carriedPictureNames().contains(name))
        return std::nullopt;
    const QResource resource(QStringLiteral(":/") + carriedPicturePath(name));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < HeaderSize)
        return std::nullopt;
    const uchar* const bytes = resource.data();
    const quint32 width = field(bytes, 1);
    const quint32 height = field(bytes, 2);
    const auto format = QImage::Format(field(bytes, 3));
    if (std::memcmp(bytes, Mark.data(), Mark.size()) != 0 || width == 0 || height == 0 ||
        width > LargestSide || height > LargestSide || !storable(format) ||
        resource.size() != HeaderSize + qsizetype(width) * height * 4)
        return std::nullopt;
    const uchar* const pixels = bytes + HeaderSize;
    QImage picture(pixels, int(width), int(height), int(width) * 4, format);
    // Read in place where the pixels lie as an image's must; copied where not.
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0)
        picture = picture.copy();
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

QByteArray carriedPictureBytes(const QImage& picture) {
    const QImage image = storable(picture.format()) ? picture : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QByteArray bytes(HeaderSize, Qt::Uninitialized);
    auto* const header = reinterpret_cast<uchar*>(bytes.data());
    std::memcpy(header, Mark.data(), Mark.size());
    qToLittleEndian<quint32>(quint32(image.width()), header + 4);
    qToLittleEndian<quint32>(quint32(image.height()), header + 8);
    qToLittleEndian<quint32>(quint32(image.format()), header + 12);
    for (int row = 0; row < image.height(); ++row)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(row)), qsizetype(image.width()) * 4);
    return bytes;
}

} // namespace zenvara
