#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zenvara {

// Reading and replacing a small file in a folder that other accounts may
// write to, where any name may have been swapped for a link, a pipe or a
// directory. Nothing here follows a symbolic link, blocks on a pipe or opens
// anything but a regular file, and a replacement never leaves a partly
// written file behind.

// True when nothing stands at the path, or a regular file does (a link to
// one does not count).
bool isPlainFileOrMissing(const QString& path);

// The first `limit` bytes of the regular file at the path, and whether they
// are the whole file. Nothing when the name is a link or not a regular file,
// or the file cannot be read.
struct PlainFileStart {
    QByteArray bytes;
    bool whole = false;
};
std::optional<PlainFileStart> readPlainFile(const QString& path, qint64 limit);

// Replaces the file at the path by `bytes`: written to a new file of its own in
// the same folder, flushed to the disk, then renamed over the old name. When
// anything fails (a full disk, a name that is a link or not a regular file)
// the old file stays as it was and false is returned.
bool replacePlainFile(const QString& path, const QByteArray& bytes);

} // namespace zenvara
