// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct zip;

namespace zenvara {

// A zip archive read from memory (the containers of .xlsx and .ods files),
// through libzip. Nothing is written to disk: a member is unpacked into
// memory only, and never past the size it is allowed.
class ZipArchive {
public:
    // The bytes must outlive the archive.
    explicit ZipArchive(QByteArrayView bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // False when the bytes are not a whole zip archive (cut short, damaged).
    bool isOpen() const { return archive_ != nullptr; }
    bool contains(const QString& name) const;

    enum class Status { Read, Missing, TooLarge, Damaged };
    // Unpacks one member into `contents`; TooLarge as soon as it would pass
    // `limit` bytes, whatever size the archive declares for it.
    Status read(const QString& name, qint64 limit, QByteArray& contents) const;

private:
    zip* archive_ = nullptr;
};

} // namespace zenvara
