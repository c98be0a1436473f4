// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLineFile.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

namespace zenvara {

CommandLineFile::CommandLineFile(const QByteArray& name) : name_(QFile::decodeName(name)) {
    // Only a name that does not survive the round trip through text needs a descriptor. If the
    // open fails, `fd_` stays negative and openablePath() falls back to the text.
    if (QFile::encodeName(name_) != name)
        fd_ = ::open(name.constData(), O_PATH | O_CLOEXEC);
}

CommandLineFile::~CommandLineFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

QString CommandLineFile::openablePath() const {
    return fd_ >= 0 ? QStringLiteral("/proc/self/fd/%1").arg(fd_) : name_;
}

} // namespace zenvara
