// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pictures/KeptPictures.h"

#include "game/files/UntrustedFolder.h"
#include "ui/pictures/KeptPicturesFormat.h"

#include <QCryptographicHash>
#include <QDir>
#include <algorithm>
#include <cstring>
#include <elf.h>
#include <link.h>

namespace zenvara {

namespace {

constexpr QImage::Format KeptFormat = QImage::Format_ARGB32_Premultiplied;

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
                const auto padded = [align](size_t n) { return (n + align - 1) & ~(align - 1); };
                const char* note = reinterpret_cast<const char*>(info->dlpi_addr + segment.p_vaddr);
                const char* const end = note + segment.p_memsz;
                while (note + sizeof(ElfW(Nhdr)) <= end) {
                    const auto* header = reinterpret_cast<const ElfW(Nhdr)*>(note);
                    const char* name = note + sizeof(ElfW(Nhdr));
                    const char* description = name + padded(header->n_namesz);
                    if (description + header->n_descsz > end)
                        break;
                    if (header->n_type == NT_GNU_BUILD_ID && header->n_namesz == 4 &&
                        std::memcmp(name, "GNU", 4) == 0) {
                        *static_cast<QByteArray*>(found) = QByteArray(description, int(header->n_descsz));
                        return 1;
                    }
                    note = description + padded(header->n_descsz);
                }
            }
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

QStringList sorted(QStringList keys) {
    std::sort(keys.begin(), keys.end());
    return keys;
}

QByteArray joined(const QStringList& keys) {
    return keys.join(QLatin1Char('\n')).toUtf8();
}

// The file's bytes as the folder gives them.
class FileBytes : public KeptBytes {
public:
    explicit FileBytes(PlainFileReader& file) : file_(file) {}
    qint64 left() const override { return file_.left(); }
    bool read(char* into, qint64 size) override { return file_.read(into, size); }

private:
    PlainFileReader& file_;
};

// The folder is the program's own, made under the user's cache folder: a
// link in its place may lead anywhere and is not followed.
UntrustedFolder cacheFolder(const QString& path) {
    return {path, UntrustedFolder::FolderLink::Refused};
}

} // namespace

KeptPictures::KeptPictures(QString folder) : folder_(std::move(folder)) {}

QString KeptPictures::fileName(const QStringList& keys) {
    const QByteArray hash =
        QCryptographicHash::hash(joined(sorted(keys)), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("pictures-") + QString::fromLatin1(hash) + QStringLiteral(".bin");
}

QString KeptPictures::filePath(const QStringList& keys) const {
    return folder_ + u'/' + fileName(keys);
}

std::optional<QHash<QString, QImage>> KeptPictures::read(const QStringList& keys) const {
    if (folder_.isEmpty() || writerStamp().isEmpty() || keys.isEmpty())
        return std::nullopt;
    std::optional<PlainFileReader> file = cacheFolder(folder_).openPlainFile(fileName(keys));
    if (!file)
        return std::nullopt;
    FileBytes bytes(*file);
    const QStringList wanted = sorted(keys);
    QList<QImage> images;
    const bool read = readKeptPictures(
        bytes, writerStamp(), joined(wanted), wanted.size(), [&images](const KeptShape& shape) -> uchar* {
            QImage& picture = images.emplaceBack(shape.width, shape.height, KeptFormat);
            picture.setDevicePixelRatio(shape.ratio);
            return picture.isNull() ? nullptr : picture.bits();
        });
    if (!read)
        return std::nullopt;
    QHash<QString, QImage> pictures;
    for (qsizetype i = 0; i < wanted.size(); ++i)
        pictures.insert(wanted[i], std::move(images[i]));
    return pictures;
}

void KeptPictures::keep(const QHash<QString, QImage>& pictures) const {
    if (folder_.isEmpty() || writerStamp().isEmpty() || pictures.isEmpty() || !QDir().mkpath(folder_))
        return;
    const QStringList keys = sorted(pictures.keys());
    QList<QImage> images;
    QList<KeptPixels> pixels;
    for (const QString& key : keys) {
        const QImage& picture = images.emplaceBack(pictures.value(key).convertToFormat(KeptFormat));
        pixels.append({{picture.width(), picture.height(), picture.devicePixelRatio()}, picture.constBits()});
    }
    const UntrustedFolder folder = cacheFolder(folder_);
    const QString name = fileName(keys);
    // Writes cut short by the end of an earlier run leave their new files behind.
    folder.removeStaleTemporaries(name);
    // The cache folder is this account's alone: whatever else stands at the
    // name is junk, and is replaced, never followed.
    folder.replace(name, keptPicturesFile(writerStamp(), joined(keys), pixels),
                   UntrustedFolder::Replacing::AnythingButAFolder);
}

} // namespace zenvara
