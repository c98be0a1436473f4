// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <functional>

namespace zenvara {

// The layout of a file of kept pictures, apart from images and files, so that
// it can be read from any source of bytes. Numbers are big-endian:
//   "ZVKP" and the layout's version 1               4 bytes each
//   the writer's stamp, then the pictures' keys      each a 4-byte length and its bytes
//     sorted and joined by '\n'
//   per picture, in the keys' order: width and       4, 4 and 8 bytes
//     height, device pixel ratio (an IEEE double)
//   and its pixels, premultiplied ARGB32 as they     width × height × 4 bytes
//     lie in memory
//   a checksum of all the pixels                     8 bytes

// A kept picture's size in pixels and its device pixel ratio.
struct KeptShape {
    qint32 width = 0;
    qint32 height = 0;
    double ratio = 0;
    qint64 pixelBytes() const { return qint64(width) * height * 4; }
};

// The largest side of a picture that is kept, in pixels, and the largest
// file read. The board's opening pictures take 1.2 MB at one device pixel
// per logical one, so about 180 MB drawn three times their size on a screen
// of four device pixels to one: room for that, and no more memory than it.
constexpr qint32 LargestKeptSide = 8192;
constexpr qint64 LargestKeptFile = 256LL * 1024 * 1024;

// Where a file's bytes come from.
class KeptBytes {
public:
    virtual ~KeptBytes() = default;
    // The bytes not read yet.
    virtual qint64 left() const = 0;
    // Reads exactly `size` bytes; false when fewer are left or a read fails.
    virtual bool read(char* into, qint64 size) = 0;
};

// Reads a file written by `stamp` for exactly the pictures of the sorted,
// joined `keys`, `count` of them. For each picture in turn `pixelsFor` gives
// the place for its pixels (KeptShape::pixelBytes() of them), or null to
// give up. Every length is checked against what is left of the file before
// anything is asked for. False for a file of any other stamp or keys, a
// damaged or cut one, or one with bytes after its end.
bool readKeptPictures(KeptBytes& file, const QByteArray& stamp, const QByteArray& keys, qsizetype count,
                      const std::function<uchar*(const KeptShape&)>& pixelsFor);

// A picture to keep: its shape and its pixels, exactly pixelBytes() of them.
struct KeptPixels {
    KeptShape shape;
    const uchar* bits = nullptr;
};

// The file for these pictures, in the order of their sorted keys, as parts
// to be written one after the other; the pixels are referred to, not copied.
QList<QByteArray> keptPicturesFile(const QByteArray& stamp, const QByteArray& keys,
                                   const QList<KeptPixels>& pictures);

} // namespace zenvara
