// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pictures/KeptPicturesFormat.h"

#include <QtEndian>
#include <cstring>
#include <optional>

namespace zenvara {

namespace {

// Turns kept pictures into a file's bytes and back, with a reading and a writing helper for each
// kind of field. keptPicturesFile lays out the header, each picture's shape and pixels and last
// the checksum; readKeptPictures takes the same fields in the same order, so the two must change
// together. Reading stops at the first field that does not match. Pixels may lie in the caller's
// buffers by then, so they count only once true has come back.
constexpr quint32 Magic = 0x5a56'4b50; // "ZVKP"
constexpr quint32 FileVersion = 1;
// Pictures are drawn at most three times their size on a screen of at most
// four device pixels to a logical one.
constexpr double LargestRatio = 16;

// A running sum of the pixels, to notice a file damaged on the disk.
class Checksum {
public:
    // Whole 8-byte words are summed first, in the machine's byte order, then the bytes left over
    // one by one: 20 bytes make two words and the four bytes from 16 on. Both sums are unsigned
    // and simply wrap.
    void add(const uchar* bytes, qint64 size) {
        for (qint64 i = 0; i + 8 <= size; i += 8) {
            quint64 word;
            std::memcpy(&word, bytes + i, 8);
            sum_ += word;
            // Summing the sums makes the order count: words 1 and 2 give 1 + 3 = 4, words 2 and 1
            // give 2 + 3 = 5, though sum_ is 3 both times.
            sumOfSums_ += sum_;
        }
        for (qint64 i = size - size % 8; i < size; ++i) {
            sum_ += bytes[i];
            sumOfSums_ += sum_;
        }
    }
    quint64 value() const { return sum_ ^ (sumOfSums_ << 1); }

private:
    quint64 sum_ = 0;
    quint64 sumOfSums_ = 0;
};

template <typename Number> bool readNumber(KeptBytes& file, Number& number) {
    char bytes[sizeof(Number)];
    if (!file.read(bytes, sizeof bytes))
        return false;
    number = qFromBigEndian<Number>(bytes);
    return true;
}

template <typename Number> void appendNumber(QByteArray& bytes, Number number) {
    char big[sizeof(Number)];
    qToBigEndian(number, big);
    bytes.append(big, sizeof big);
}

// A length and bytes that must be exactly `expected`: the length is compared
// before anything is read.
bool readExactly(KeptBytes& file, const QByteArray& expected) {
    quint32 length = 0;
    if (!readNumber(file, length) || length != quint32(expected.size()))
        return false;
    QByteArray bytes(expected.size(), Qt::Uninitialized);
    return file.read(bytes.data(), bytes.size()) && bytes == expected;
}

void appendBytes(QByteArray& file, const QByteArray& bytes) {
    appendNumber(file, quint32(bytes.size()));
    file += bytes;
}

std::optional<KeptShape> readShape(KeptBytes& file) {
    KeptShape shape;
    quint64 ratioBits = 0;
    if (!readNumber(file, shape.width) || !readNumber(file, shape.height) || !readNumber(file, ratioBits))
        return std::nullopt;
    std::memcpy(&shape.ratio, &ratioBits, sizeof ratioBits);
    // The ratio's test is written as a negation so that NaN, which fails every comparison, is
    // refused too. With both sides at most 8192, pixelBytes() is at most 8192 × 8192 × 4 =
    // 268435456, and it is held against what follows the shape, before the caller is asked for
    // room.
    if (shape.width < 1 || shape.height < 1 || shape.width > LargestKeptSide ||
        shape.height > LargestKeptSide || !(shape.ratio > 0 && shape.ratio <= LargestRatio) ||
        shape.pixelBytes() > file.left())
        return std::nullopt;
    return shape;
}

} // namespace

bool readKeptPictures(KeptBytes& file, const QByteArray& stamp, const QByteArray& keys, qsizetype count,
                      const std::function<uchar*(const KeptShape&)>& pixelsFor) {
    quint32 magic = 0;
    quint32 version = 0;
    // The tests run from left to right and each read moves on through the file, so their order is
    // the layout's order. The size is tested before the first read.
    if (file.left() > LargestKeptFile || !readNumber(file, magic) || !readNumber(file, version) ||
        magic != Magic || version != FileVersion || !readExactly(file, stamp) || !readExactly(file, keys))
        return false;
    Checksum checksum;
    for (qsizetype i = 0; i < count; ++i) {
        const std::optional<KeptShape> shape = readShape(file);
        if (!shape)
            return false;
        uchar* const pixels = pixelsFor(*shape);
        if (!pixels || !file.read(reinterpret_cast<char*>(pixels), shape->pixelBytes()))
            return false;
        checksum.add(pixels, shape->pixelBytes());
    }
    quint64 kept = 0;
    // The checksum is read from behind the last picture, so only here is it known whether the
    // pixels already handed over are sound.
    return readNumber(file, kept) && kept == checksum.value() && file.left() == 0;
}

QList<QByteArray> keptPicturesFile(const QByteArray& stamp, const QByteArray& keys,
                                   const QList<KeptPixels>& pictures) {
    QByteArray header;
    appendNumber(header, Magic);
    appendNumber(header, FileVersion);
    appendBytes(header, stamp);
    appendBytes(header, keys);
    QList<QByteArray> parts{header};
    Checksum checksum;
    for (const KeptPixels& picture : pictures) {
        QByteArray shape;
        appendNumber(shape, picture.shape.width);
        appendNumber(shape, picture.shape.height);
        quint64 ratioBits = 0;
        // The ratio travels as its bit pattern, so it can be written big-endian like the other
        // numbers and comes back exactly.
        std::memcpy(&ratioBits, &picture.shape.ratio, sizeof ratioBits);
        appendNumber(shape, ratioBits);
        // fromRawData only points at the pixels: they must stay alive and unchanged until the
        // parts are written. KeptPictures::keep holds its converted images in a list for that
        // long.
        parts << shape
              << QByteArray::fromRawData(reinterpret_cast<const char*>(picture.bits),
                                         qsizetype(picture.shape.pixelBytes()));
        checksum.add(picture.bits, picture.shape.pixelBytes());
    }
    QByteArray end;
    appendNumber(end, checksum.value());
    parts << end;
    return parts;
}

} // namespace zenvara
