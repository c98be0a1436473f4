// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The kept pictures' reader, for a file of one picture and for one of two.
// Whatever the bytes: no picture is asked for beyond the largest side or
// with more pixels than the file holds; an accepted file gives exactly the
// pictures asked for, and keeping them again gives the very same bytes.
#include "ui/pictures/KeptPicturesFormat.h"

#include <QByteArrayView>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace zenvara;

namespace {

const QByteArray Stamp = "0123456789abcdef 6.4.2";

class Bytes : public KeptBytes {
public:
    explicit Bytes(QByteArrayView bytes) : bytes_(bytes) {}
    qint64 left() const override { return bytes_.size() - at_; }
    bool read(char* into, qint64 size) override {
        if (size < 0 || size > left())
            return false;
        std::memcpy(into, bytes_.data() + at_, size_t(size));
        at_ += size;
        return true;
    }

private:
    QByteArrayView bytes_;
    qint64 at_ = 0;
};

void check(QByteArrayView file, const QByteArray& keys, qsizetype count) {
    Bytes bytes(file);
    QList<KeptShape> shapes;
    std::vector<std::vector<uchar>> pixels;
    const bool read = readKeptPictures(bytes, Stamp, keys, count, [&](const KeptShape& shape) -> uchar* {
        if (shape.width < 1 || shape.height < 1 || shape.width > LargestKeptSide ||
            shape.height > LargestKeptSide || shape.pixelBytes() > file.size())
            std::abort();
        shapes.append(shape);
        return pixels.emplace_back(size_t(shape.pixelBytes())).data();
    });
    if (!read)
        return;
    if (shapes.size() != count)
        std::abort();
    QList<KeptPixels> kept;
    for (qsizetype i = 0; i < count; ++i)
        kept.append({shapes[i], pixels[size_t(i)].data()});
    QByteArray written;
    for (const QByteArray& part : keptPicturesFile(Stamp, keys, kept))
        written += part;
    if (written != file)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView file(reinterpret_cast<const char*>(data), qsizetype(size));
    check(file, "Imaquest@1", 1);
    check(file, "Imaq@2\nImaquest@1", 2);
    return 0;
}
