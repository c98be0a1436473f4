// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/files/UntrustedFolder.h"

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zenvara {
namespace {

// A replacement's new file is "." + the name + "." + this many letters and
// digits, as mkstemp would have made it.
constexpr int TemporarySuffixLength = 6;
constexpr char TemporaryLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// A replacement is written in milliseconds; one untouched this long was left
// by a run that ended before renaming it.
constexpr time_t StaleAfterSeconds = 60;

// Retries a call that a signal interrupted.
template <typename Call> auto retried(Call call) {
    for (;;) {
        const auto result = call();
        if (!(result < 0 && errno == EINTR))
            return result;
    }
}

// Reads until `size` bytes or the end of the file; how many came, or -1.
qint64 readUpTo(int fd, char* into, qint64 size) {
    qint64 got = 0;
    while (got < size) {
        const ssize_t n = retried([&] { return ::read(fd, into + got, size_t(size - got)); });
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* next = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = retried([&] { return ::write(fd, next, size_t(left)); });
        // A full disk or a file size limit shows as an error or as no progress.
        if (written <= 0)
            return false;
        next += written;
        left -= written;
    }
    return true;
}

QByteArray temporaryPrefix(const QString& name) {
    return '.' + QFile::encodeName(name) + '.';
}

bool isTemporaryOf(const QByteArray& prefix, const char* entry) {
    const QByteArray candidate(entry);
    if (candidate.size() != prefix.size() + TemporarySuffixLength || !candidate.startsWith(prefix))
        return false;
    for (const char c : candidate.sliced(prefix.size()))
        if (!std::memchr(TemporaryLetters, c, sizeof TemporaryLetters - 1))
            return false;
    return true;
}

// Creates a fresh file for a replacement. O_EXCL with O_NOFOLLOW: a name
// planted in the folder beforehand, link or not, is never opened.
int createTemporary(int folder, const QString& name, QByteArray& created) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray candidate = temporaryPrefix(name);
        for (int i = 0; i < TemporarySuffixLength; ++i)
            candidate +=
                TemporaryLetters[QRandomGenerator::system()->bounded(int(sizeof TemporaryLetters - 1))];
        const int fd = retried([&] {
            return ::openat(folder, candidate.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        });
        if (fd >= 0) {
            created = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

} // namespace

PlainFileReader::PlainFileReader(PlainFileReader&& other) noexcept : fd_(other.fd_), left_(other.left_) {
    other.fd_ = -1;
}

PlainFileReader::~PlainFileReader() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool PlainFileReader::read(char* into, qint64 size) {
    if (size < 0 || size > left_)
        return false;
    const qint64 got = readUpTo(fd_, into, size);
    if (got != size)
        return false;
    left_ -= size;
    return true;
}

UntrustedFolder::UntrustedFolder(const QString& path, FolderLink link) {
    const int noFollow = link == FolderLink::Refused ? O_NOFOLLOW : 0;
    fd_ = retried([&] {
        return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | noFollow);
    });
    openError_ = fd_ < 0 ? errno : 0;
}

UntrustedFolder::~UntrustedFolder() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool UntrustedFolder::holdsPlainFileOrNothing(const QString& name) const {
    if (!isOpen())
        return openError_ == ENOENT;
    struct stat info {};
    if (::fstatat(fd_, QFile::encodeName(name).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

std::optional<PlainFileReader> UntrustedFolder::openPlainFile(const QString& name) const {
    if (!isOpen())
        return std::nullopt;
    // No link is followed and a pipe does not block the open; what was opened
    // is then checked, not what the name pointed to a moment before.
    const int fd = retried([&] {
        return ::openat(fd_, QFile::encodeName(name).constData(),
                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    });
    if (fd < 0)
        return std::nullopt;
    PlainFileReader reader(fd, 0);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return std::nullopt;
    reader.left_ = info.st_size;
    return reader;
}

std::optional<PlainFileStart> UntrustedFolder::readStart(const QString& name, qint64 limit) const {
    const std::optional<PlainFileReader> file = openPlainFile(name);
    if (!file)
        return std::nullopt;
    // Read to the end, not to the size the file had when opened: one byte
    // past the limit tells whether the file goes on.
    QByteArray bytes(limit + 1, Qt::Uninitialized);
    const qint64 got = readUpTo(file->fd_, bytes.data(), limit + 1);
    if (got < 0)
        return std::nullopt;
    bytes.truncate(qMin(got, limit));
    return PlainFileStart{bytes, got <= limit};
}

bool UntrustedFolder::replace(const QString& name, const QList<QByteArray>& parts,
                              Replacing replacing) const {
    const bool plainOnly = replacing == Replacing::PlainFileOnly;
    if (!isOpen() || (plainOnly && !holdsPlainFileOrNothing(name)))
        return false;
    QByteArray temporary;
    const int fd = createTemporary(fd_, name, temporary);
    if (fd < 0)
        return false;
    bool done = ::fchmod(fd, 0644) == 0;
    for (const QByteArray& part : parts)
        done = done && writeAll(fd, part);
    done = done && ::fsync(fd) == 0;
    done = ::close(fd) == 0 && done;
    // The name is checked once more just before it is replaced; rename itself
    // never follows a link, it only replaces the name.
    done = done && (!plainOnly || holdsPlainFileOrNothing(name)) &&
           ::renameat(fd_, temporary.constData(), fd_, QFile::encodeName(name).constData()) == 0;
    if (!done) {
        ::unlinkat(fd_, temporary.constData(), 0);
        return false;
    }
    // Makes the rename itself durable; a folder that cannot be synced changes nothing.
    ::fsync(fd_);
    return true;
}

void UntrustedFolder::removeStaleTemporaries(const QString& name) const {
    if (!isOpen())
        return;
    // The listing gets a descriptor of its own: closedir closes it.
    const int listed = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0)
        return;
    DIR* const entries = ::fdopendir(listed);
    if (!entries) {
        ::close(listed);
        return;
    }
    const QByteArray prefix = temporaryPrefix(name);
    const time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(entries)) {
        if (!isTemporaryOf(prefix, entry->d_name))
            continue;
        struct stat info {};
        if (::fstatat(fd_, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid() && now - info.st_mtime >= StaleAfterSeconds)
            ::unlinkat(fd_, entry->d_name, 0);
    }
    ::closedir(entries);
}

} // namespace zenvara
