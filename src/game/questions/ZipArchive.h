// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

namespace zenvara {

// A zip archive read from memory (the containers of .xlsx and .ods files),
// unpacked with zlib. Nothing is written to disk: a member is unpacked into
// memory only, and never past the size it is allowed. Plain zip only: an
// archive that needs ZIP64 or spans disks is refused, as is one whose
// directory and entries disagree.
class ZipArchive {
public:
    // The bytes must outlive the archive.
    explicit ZipArchive(QByteArrayView bytes);

    // False when the bytes are not a whole zip archive (cut short, damaged).
    bool isOpen() const { return open_; }
    bool contains(const QString& name) const;

    enum class Status { Read, Missing, TooLarge, Damaged };
    // Unpacks one member into `contents`; TooLarge as soon as it would pass
    // `limit` bytes, whatever size the archive declares for it.
    Status read(const QString& name, qint64 limit, QByteArray& contents) const;

private:
    // One member as the central directory and its local header describe it.
    struct Member {
        QByteArrayView data; // its packed bytes, inside the archive
        quint32 crc = 0;
        quint32 size = 0; // unpacked
        quint16 method = 0;
        bool encrypted = false;
    };

    // Reads every entry of the directory and checks it against its local header.
    bool readDirectory(QByteArrayView bytes);

    bool open_ = false;
    // By the member's name as stored (UTF-8 in the files read here).
    QHash<QByteArrayView, Member> members_;
};

} // namespace zenvara
