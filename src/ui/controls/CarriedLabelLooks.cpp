// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/controls/CarriedLabelLooks.h"

#include <QDataStream>
#include <QIODevice>
#include <QResource>
#include <algorithm>

namespace zenvara {

namespace {

// Turns a list of label looks and their pixels into one byte array and back, and answers lookups
// from the list that the program's resource holds. The stream is the mark, the number of looks,
// then for each look its fields, its labels and its pixels. Writer and reader must name the same
// fields in the same order and widths, so a change to one needs the same change in the other.
constexpr quint32 Mark = 0x5a56434c; // "ZVCL"
// The build that writes the bytes is the one that reads them; the stream's
// version is pinned all the same, so that a QFont reads back as it was written.
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_4;
// Far beyond the credit labels' area, so that no size overflows.
constexpr qint32 LargestSide = 8192;
// Checked on reading: bytes that announce 65 looks give an empty list.
constexpr quint32 MostLooks = 64;
constexpr quint32 MostLabels = 64;

// Both formats take 4 bytes a pixel, which the row sizes in writePixels and readPixels count on.
bool storable(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

void writePixels(QDataStream& out, const QImage& pixels) {
    out << qint32(pixels.format()) << qint32(pixels.width()) << qint32(pixels.height());
    QByteArray rows;
    rows.reserve(qsizetype(pixels.width()) * pixels.height() * 4);
    // Copies width * 4 bytes of each scan line, so padding at a line's end stays out and the
    // length matches what readPixels expects.
    for (int y = 0; y < pixels.height(); ++y)
        rows.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), qsizetype(pixels.width()) * 4);
    out << rows;
}

// Reads the rows written as one byte array straight into the image: its
// length, then the bytes.
QImage readPixels(QDataStream& in) {
    qint32 format = 0, width = 0, height = 0;
    quint32 length = 0;
    in >> format >> width >> height >> length;
    // The length must fit the size exactly before the image is allocated: 100 by 20 pixels need
    // 8000 bytes.
    if (in.status() != QDataStream::Ok || !storable(QImage::Format(format)) || width <= 0 || height <= 0 ||
        width > LargestSide || height > LargestSide || length != quint32(width) * quint32(height) * 4)
        return {};
    QImage pixels(width, height, QImage::Format(format));
    for (int y = 0; y < height; ++y)
        if (in.readRawData(reinterpret_cast<char*>(pixels.scanLine(y)), width * 4) != width * 4)
            return {};
    return pixels;
}

} // namespace

QString carriedLabelLooksPath() {
    return QStringLiteral("carried-label-looks");
}

const std::vector<KeptLook>& carriedLabelLooks() {
    // Read once, on the first call; the list then stays unchanged, so the returned reference
    // remains valid.
    static const std::vector<KeptLook> looks = [] {
        const QResource resource(QStringLiteral(":/") + carriedLabelLooksPath());
        if (!resource.isValid())
            return std::vector<KeptLook>();
        return readLabelLooks(resource.uncompressedData());
    }();
    return looks;
}

std::optional<QImage> carriedLookPixels(const LabelsLook& look, QImage::Format format) {
    const std::vector<KeptLook>& looks = carriedLabelLooks();
    const auto found = std::find_if(looks.begin(), looks.end(), [&](const KeptLook& carried) {
        return carried.pixels.format() == format && carried.look == look;
    });
    return found != looks.end() ? std::optional(found->pixels) : std::nullopt;
}

// The zoom is compared exactly, and the first matching label decides the size.
std::optional<QSize> carriedLabelSize(const QString& text, const QFont& font, double zoom) {
    for (const KeptLook& carried : carriedLabelLooks())
        for (const LabelLook& label : carried.look.labels)
            if (label.text == text && label.zoom == zoom && label.font == font)
                return label.place.size();
    return std::nullopt;
}

QByteArray labelLooksBytes(const std::vector<KeptLook>& looks) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << Mark << quint32(looks.size());
    for (const KeptLook& kept : looks) {
        const LabelsLook& look = kept.look;
        out << look.picture << look.background << look.area << double(look.ratio) << quint32(look.labels.size());
        for (const LabelLook& label : look.labels)
            out << label.text << quint32(label.colour) << label.font << label.place << label.zoom << label.visible;
        // An image in another format is stored as premultiplied ARGB, so after reading,
        // carriedLookPixels finds it under that format and not under its earlier one.
        writePixels(out, kept.pixels.convertToFormat(storable(kept.pixels.format())
                                                         ? kept.pixels.format()
                                                         : QImage::Format_ARGB32_Premultiplied));
    }
    return bytes;
}

std::vector<KeptLook> readLabelLooks(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setVersion(StreamVersion);
    quint32 mark = 0, count = 0;
    in >> mark >> count;
    if (in.status() != QDataStream::Ok || mark != Mark || count > MostLooks)
        return {};
    std::vector<KeptLook> looks;
    for (quint32 i = 0; i < count; ++i) {
        KeptLook kept;
        LabelsLook& look = kept.look;
        double ratio = 1;
        quint32 labels = 0;
        in >> look.picture >> look.background >> look.area >> ratio >> labels;
        // Checked before the loop, so a damaged count cannot make it add labels without end.
        if (in.status() != QDataStream::Ok || labels > MostLabels)
            return {};
        look.ratio = ratio;
        for (quint32 l = 0; l < labels; ++l) {
            LabelLook& label = look.labels.emplace_back();
            quint32 colour = 0;
            in >> label.text >> colour >> label.font >> label.place >> label.zoom >> label.visible;
            label.colour = colour;
        }
        kept.pixels = readPixels(in);
        // A failed read of a label shows here too, as the stream keeps its error status. The
        // pixels must cover the area at its ratio: 200 by 50 at 1.5 needs 300 by 75.
        if (in.status() != QDataStream::Ok || kept.pixels.isNull() ||
            kept.pixels.size() != (QSizeF(look.area.size()) * look.ratio).toSize())
            return {};
        // The stored pixels do not include their ratio, so it is set again from the look.
        kept.pixels.setDevicePixelRatio(look.ratio);
        looks.push_back(std::move(kept));
    }
    // Bytes left over count as damage, and then even the looks already read are dropped.
    return in.atEnd() ? looks : std::vector<KeptLook>();
}

} // namespace zenvara
