#include "game/questions/PlainFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zenvara {
namespace {

// Retries a call that a signal interrupted.
template <typename Call> auto retried(Call call) {
    for (;;) {
        const auto result = call();
        if (!(result < 0 && errno == EINTR))
            return result;
    }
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

// Makes the rename itself durable; a folder that cannot be synced changes nothing.
void syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool isPlainFileOrMissing(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

std::optional<PlainFileStart> readPlainFile(const QString& path, qint64 limit) {
    // No link is followed and a pipe does not block the open; what was opened
    // is then checked, not what the name pointed to a moment before.
    const int fd = retried([&] {
        return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    });
    if (fd < 0)
        return std::nullopt;
    std::optional<PlainFileStart> start;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        QByteArray bytes(limit + 1, Qt::Uninitialized);
        qint64 got = 0;
        ssize_t n = 0;
        while (got <= limit &&
               (n = retried([&] { return ::read(fd, bytes.data() + got, size_t(limit + 1 - got)); })) > 0)
            got += n;
        if (n >= 0) {
            // One byte past the limit tells whether the file goes on.
            const bool whole = got <= limit;
            bytes.truncate(qMin(got, limit));
            start = PlainFileStart{bytes, whole};
        }
    }
    ::close(fd);
    return start;
}

bool replacePlainFile(const QString& path, const QByteArray& bytes) {
    if (!isPlainFileOrMissing(path))
        return false;
    const QFileInfo target(path);
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    // mkostemp creates a fresh name with O_EXCL: a name planted in the folder
    // beforehand, link or not, is never opened.
    QByteArray temporary = folder + "/." + QFile::encodeName(target.fileName()) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool done = ::fchmod(fd, 0644) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    done = ::close(fd) == 0 && done;
    // The name is checked once more just before it is replaced; rename itself
    // never follows a link, it only replaces the name.
    done = done && isPlainFileOrMissing(path) &&
           ::rename(temporary.constData(), QFile::encodeName(path).constData()) == 0;
    if (!done) {
        ::unlink(temporary.constData());
        return false;
    }
    syncFolder(folder);
    return true;
}

} // namespace zenvara
