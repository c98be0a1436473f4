// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/questions/ZipArchive.h"

#include <zip.h>

namespace zenvara {

ZipArchive::ZipArchive(QByteArrayView bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), zip_uint64_t(bytes.size()), 0, &error);
    if (source) {
        // The consistency check refuses an archive whose directory and
        // entries disagree, as in a file cut short.
        archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (!archive_)
            zip_source_free(source);
    }
    zip_error_fini(&error);
}

ZipArchive::~ZipArchive() {
    if (archive_)
        zip_discard(archive_);
}

bool ZipArchive::contains(const QString& name) const {
    return archive_ && zip_name_locate(archive_, name.toUtf8().constData(), 0) >= 0;
}

ZipArchive::Status ZipArchive::read(const QString& name, qint64 limit, QByteArray& contents) const {
    contents.clear();
    if (!archive_)
        return Status::Damaged;
    const zip_int64_t index = zip_name_locate(archive_, name.toUtf8().constData(), 0);
    if (index < 0)
        return Status::Missing;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_, zip_uint64_t(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
        stat.size > zip_uint64_t(limit))
        return Status::TooLarge;
    zip_file_t* file = zip_fopen_index(archive_, zip_uint64_t(index), 0);
    if (!file)
        return Status::Damaged;
    Status status = Status::Read;
    char chunk[64 * 1024];
    for (;;) {
        const zip_int64_t got = zip_fread(file, chunk, sizeof chunk);
        if (got < 0) {
            status = Status::Damaged;
            break;
        }
        if (got == 0)
            break;
        if (contents.size() + got > limit) {
            status = Status::TooLarge;
            break;
        }
        contents.append(chunk, qsizetype(got));
    }
    zip_fclose(file);
    if (status != Status::Read)
        contents.clear();
    return status;
}

} // namespace zenvara
