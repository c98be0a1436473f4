// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace zenvara {

// Reading and replacing files in a folder that others may write to, where
// any name may have been swapped for a link, a pipe or a directory. Nothing
// here follows a symbolic link at a file's name, blocks on a pipe or opens
// anything but a regular file, and a replacement never leaves a partly
// written file behind. Names are looked up in the folder as it was opened,
// so a folder renamed or swapped meanwhile is not written through.

// A regular file opened for reading. It is read up to the size it had when
// it was opened, so a file that grows meanwhile costs no more.
class PlainFileReader {
public:
    PlainFileReader(PlainFileReader&& other) noexcept;
    PlainFileReader& operator=(PlainFileReader&&) = delete;
    ~PlainFileReader();

    // The bytes not read yet.
    qint64 left() const { return left_; }
    // Reads exactly `size` bytes; false when fewer are left or a read fails.
    bool read(char* into, qint64 size);

private:
    friend class UntrustedFolder;
    PlainFileReader(int fd, qint64 size) : fd_(fd), left_(size) {}

    int fd_;
    qint64 left_;
};

// The first `limit` bytes of a file, and whether they are the whole file.
struct PlainFileStart {
    QByteArray bytes;
    bool whole = false;
};

class UntrustedFolder {
public:
    // Whether the folder's own name may be a link. A folder the user chose,
    // such as the program's, may be reached through one; a folder of the
    // program's own making under the user's folders may not.
    enum class FolderLink { Followed, Refused };
    // What a replacement may take the place of.
    enum class Replacing {
        // Only a regular file: any other name is left as it is and the
        // replacement fails.
        PlainFileOnly,
        // Also a link, a pipe or a device node, whose name is replaced and
        // whose target is never touched; never a directory.
        AnythingButAFolder,
    };

    UntrustedFolder(const QString& path, FolderLink link);
    ~UntrustedFolder();
    UntrustedFolder(const UntrustedFolder&) = delete;
    UntrustedFolder& operator=(const UntrustedFolder&) = delete;

    // False when the folder could not be opened (missing, not a folder, or a
    // link where none is allowed); then nothing is read or written.
    bool isOpen() const { return fd_ >= 0; }

    // True when nothing stands at the name, or a regular file does (a link to
    // one does not count). A missing folder holds nothing.
    bool holdsPlainFileOrNothing(const QString& name) const;

    // The regular file of that name, opened for reading. Nothing when the
    // name is a link or not a regular file, or the file cannot be opened.
    std::optional<PlainFileReader> openPlainFile(const QString& name) const;

    // The first `limit` bytes of the regular file of that name, as
    // openPlainFile() finds it, read to its end or to the limit.
    std::optional<PlainFileStart> readStart(const QString& name, qint64 limit) const;

    // Replaces the file of that name by the `parts`, written one after the
    // other to a new file of its own in the folder, flushed to the disk, then
    // renamed over the name. When anything fails (a full disk, a name that
    // may not be replaced) the old file stays as it was, the new one is
    // removed, and false is returned.
    bool replace(const QString& name, const QList<QByteArray>& parts, Replacing replacing) const;

    // Removes what earlier runs left of their replacements of that name when
    // they were stopped before the rename: regular files of the new files'
    // name pattern, owned by this account and untouched for a minute, so
    // that a replacement another running copy of the program is writing now
    // is never taken from it.
    void removeStaleTemporaries(const QString& name) const;

private:
    int fd_ = -1;
    int openError_ = 0;
};

} // namespace zenvara
