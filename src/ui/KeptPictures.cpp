/*
 * Stores a set of painted pictures in one file and reads it back when the same set is asked for
 * again. `keep` and `read` share one layout, so they must change together: a header with the
 * writer's stamp and the sorted keys, then size, ratio and raw pixels for each key in that order,
 * then a checksum. The file's name derives from the sorted keys, so their order in the request
 * does not matter, but a subset finds a different file. `read` gives back the whole set or
 * nothing, and a caller must be ready for nothing.
 */
#include "ui/KeptPictures.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cstring>
#include <elf.h>
#include <link.h>

namespace zenvara {

namespace {

constexpr quint32 Magic = 0x5a56'4b50; // "ZVKP"
constexpr quint32 FileVersion = 1;
constexpr QImage::Format KeptFormat = QImage::Format_ARGB32_Premultiplied;
// Bounds what `read` accepts from a file: 16384 x 16384 pixels of 4 bytes are 1,073,741,824 bytes,
// which still fits the `int` length given to `readRawData`.
constexpr int LargestSide = 16384;

// The build ID the linker gave the running program: it changes with every
// change of the program, and with it of the artwork and the carried fonts.
QByteArray programBuildId() {
    QByteArray id;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            // The program itself comes first; its notes are all that is read.
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_NOTE)
                    continue;
                const size_t align = segment.p_align == 8 ? 8 : 4;
                // Rounds up to the next multiple of `align`, a power of two: with 4, a length of 5
                // becomes 8. Name and description are both padded this way, so a wrong step here
                // would misread the notes that follow.
                const auto padded = [align](size_t n) { return (n + align - 1) & ~(align - 1); };
                // The header's address is relative to where the program was loaded, hence the
                // added base.
                const char* note = reinterpret_cast<const char*>(info->dlpi_addr + segment.p_vaddr);
                const char* const end = note + segment.p_memsz;
                while (note + sizeof(ElfW(Nhdr)) <= end) {
                    const auto* header = reinterpret_cast<const ElfW(Nhdr)*>(note);
                    const char* name = note + sizeof(ElfW(Nhdr));
                    const char* description = name + padded(header->n_namesz);
                    if (description + header->n_descsz > end)
                        break;
                    // The name length of 4 counts the zero byte that ends "GNU", and `memcmp`
                    // compares it too.
                    if (header->n_type == NT_GNU_BUILD_ID && header->n_namesz == 4 &&
                        std::memcmp(name, "GNU", 4) == 0) {
                        *static_cast<QByteArray*>(found) = QByteArray(description, int(header->n_descsz));
                        return 1;
                    }
                    note = description + padded(header->n_descsz);
                }
            }
            // A non-zero result ends the iteration, so the shared libraries, which have build IDs
            // of their own, are not looked at. Without a match `id` stays empty.
            return 1;
        },
        &id);
    return id;
}

// Who wrote a file: this build of the program on this version of Qt, whose
// painting the pictures are. Empty when the program carries no build ID, and
// then nothing is kept.
const QByteArray& writerStamp() {
    static const QByteArray stamp = [] {
        const QByteArray id = programBuildId();
        return id.isEmpty() ? QByteArray() : id.toHex() + ' ' + qVersion();
    }();
    return stamp;
}

// A running sum of the pixels, to notice a file damaged on the disk.
class Checksum {
public:
    void add(const uchar* bytes, qsizetype size) {
        // Sums whole 8-byte words, then the rest byte by byte: 12 bytes give one word and four
        // single bytes. `memcpy` reads the word without asking for an aligned address.
        for (qsizetype i = 0; i + 8 <= size; i += 8) {
            quint64 word;
            std::memcpy(&word, bytes + i, 8);
            sum_ += word;
            // Makes the order count, which a plain sum would miss: the words 1, 2 give running
            // sums 1 and 3, together 4, while 2, 1 give 2 and 3, together 5. Overflow wraps, as
            // defined for unsigned numbers.
            sumOfSums_ += sum_;
        }
        for (qsizetype i = size - size % 8; i < size; ++i) {
            sum_ += bytes[i];
            sumOfSums_ += sum_;
        }
    }
    quint64 value() const { return sum_ ^ (sumOfSums_ << 1); }

private:
    quint64 sum_ = 0;
    quint64 sumOfSums_ = 0;
};

QStringList sorted(QStringList keys) {
    std::sort(keys.begin(), keys.end());
    return keys;
}

QByteArray joined(const QStringList& keys) {
    return keys.join(QLatin1Char('\n')).toUtf8();
}

} // namespace

KeptPictures::KeptPictures(QString folder) : folder_(std::move(folder)) {}

QString KeptPictures::filePath(const QStringList& keys) const {
    // Keeps 16 hex digits, 64 bits, of the hash. Should two sets share a name, the key list inside
    // the file tells them apart in `read`.
    const QByteArray hash =
        QCryptographicHash::hash(joined(sorted(keys)), QCryptographicHash::Sha1).toHex().left(16);
    return folder_ + QStringLiteral("/pictures-") + QString::fromLatin1(hash) + QStringLiteral(".bin");
}

std::optional<QHash<QString, QImage>> KeptPictures::read(const QStringList& keys) const {
    if (folder_.isEmpty() || writerStamp().isEmpty() || keys.isEmpty())
        return std::nullopt;
    QFile file(filePath(keys));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    // Byte arrays are read in steps as far as the file goes, so a damaged
    // length never asks for more memory than the file holds.
    quint32 magic = 0;
    quint32 version = 0;
    QByteArray stamp;
    QByteArray keptKeys;
    in >> magic >> version >> stamp >> keptKeys;
    const QStringList wanted = sorted(keys);
    // A file of another build, Qt version or key set is refused here, before any pixels are read.
    if (in.status() != QDataStream::Ok || magic != Magic || version != FileVersion ||
        stamp != writerStamp() || keptKeys != joined(wanted))
        return std::nullopt;
    QHash<QString, QImage> pictures;
    Checksum checksum;
    for (const QString& key : wanted) {
        qint32 width = 0;
        qint32 height = 0;
        double ratio = 0;
        in >> width >> height >> ratio;
        // The size is checked against the bytes left in the file before the image is allocated.
        // `!(ratio > 0)` also refuses NaN, which `ratio <= 0` would let pass.
        if (in.status() != QDataStream::Ok || width < 1 || height < 1 || width > LargestSide ||
            height > LargestSide || !(ratio > 0) || qint64(width) * height * 4 > file.size() - file.pos())
            return std::nullopt;
        QImage picture(width, height, KeptFormat);
        if (picture.isNull())
            return std::nullopt;
        // With 4 bytes to a pixel the rows need no padding, so the image is one block of width x
        // height x 4 bytes, the same figure as in the check above.
        if (in.readRawData(reinterpret_cast<char*>(picture.bits()), int(picture.sizeInBytes())) !=
            picture.sizeInBytes())
            return std::nullopt;
        checksum.add(picture.constBits(), picture.sizeInBytes());
        picture.setDevicePixelRatio(ratio);
        pictures.insert(key, std::move(picture));
    }
    quint64 kept = 0;
    in >> kept;
    // Bytes left over after the checksum also make the file invalid.
    if (in.status() != QDataStream::Ok || kept != checksum.value() || !in.atEnd())
        return std::nullopt;
    return pictures;
}

void KeptPictures::keep(const QHash<QString, QImage>& pictures) const {
    if (folder_.isEmpty() || writerStamp().isEmpty() || pictures.isEmpty() || !QDir().mkpath(folder_))
        return;
    const QStringList keys = sorted(pictures.keys());
    // `QSaveFile` writes beside the target and replaces it on `commit`, so an interrupted or
    // failed write leaves an earlier file as it was.
    QSaveFile file(filePath(keys));
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    out << Magic << FileVersion << writerStamp() << joined(keys);
    Checksum checksum;
    for (const QString& key : keys) {
        // `read` takes the pixels for `KeptFormat` without a format field in the file, so they are
        // converted before writing.
        const QImage picture = pictures.value(key).convertToFormat(KeptFormat);
        out << qint32(picture.width()) << qint32(picture.height()) << double(picture.devicePixelRatio());
        out.writeRawData(reinterpret_cast<const char*>(picture.constBits()), int(picture.sizeInBytes()));
        checksum.add(picture.constBits(), picture.sizeInBytes());
    }
    out << checksum.value();
    if (out.status() == QDataStream::Ok)
        file.commit();
}

} // namespace zenvara
