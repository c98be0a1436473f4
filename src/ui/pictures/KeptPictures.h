// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

namespace zenvara {

// Pictures painted in an earlier run, kept in a file of the user's own cache
// folder, so that a later start reads them instead of painting them again.
// A file counts only when this very build of the program, on this version of
// Qt, wrote it, when it holds exactly the pictures asked for, and when its
// checksum holds: anything else is painted afresh and the file written anew.
// Keeping is only ever a saving: a file that cannot be read or written costs
// a painting, never a picture. The folder is read and written with the same
// care as any folder others may have planted names in: a folder or file
// name that is a link, a pipe or a directory is never followed, waited on or
// read, no length in a file is believed beyond what the file holds, and a
// file is replaced whole or not at all.
class KeptPictures {
public:
    // Nothing is kept; nor with an empty `folder`.
    KeptPictures() = default;
    explicit KeptPictures(QString folder);

    // The pictures under `keys` as an earlier run kept them, or nothing.
    std::optional<QHash<QString, QImage>> read(const QStringList& keys) const;
    // Keeps `pictures` (premultiplied ARGB) under their keys for a later run.
    void keep(const QHash<QString, QImage>& pictures) const;

    // The file that keeps the pictures under `keys`.
    QString filePath(const QStringList& keys) const;

private:
    static QString fileName(const QStringList& keys);

    QString folder_;
};

} // namespace zenvara
