// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/questions/AccountName.h"

#include "game/Platform.h"
#include "game/questions/NumberText.h"

#include <QByteArray>
#include <cerrno>
#include <pwd.h>
#include <unistd.h>

namespace zenvara {
namespace {

constexpr int PlainMessageStyle = 0;
// The messages about the account name carry the program's title.
constexpr auto ProgramTitle = "Zenvara";

bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

QString userNameFromDatabase() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size < 1024)
        size = 1024;
    // An entry larger than the suggested buffer asks for a bigger one.
    for (; size <= 1024 * 1024; size *= 2) {
        QByteArray buffer(size, '\0');
        passwd entry{};
        passwd* found = nullptr;
        const int error = getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE)
            continue;
        return error == 0 && found ? QString::fromLocal8Bit(found->pw_name) : QString();
    }
    return {};
}

HostName hostNameFromSystem() {
    char buffer[256] = {};
    // One byte stays NUL, so a name cut to the buffer's length still ends.
    if (gethostname(buffer, sizeof buffer - 1) != 0)
        return {QString(), errno};
    return {QString::fromLocal8Bit(buffer), 0};
}

} // namespace

AccountSources systemAccountSources() {
    return {userNameFromDatabase, hostNameFromSystem};
}

QString accountName(Platform& platform, const AccountSources& sources) {
    const QString user = sources.userName();
    if (!isBlank(user))
        return user;
    const HostName host = sources.hostName();
    if (host.error != 0) {
        platform.standardMessageBox(
            QStringLiteral("Windows Sockets error ") + withSignPlace(host.error) +
                QStringLiteral(" has occurred.  Unable to successfully get Host Name."),
            QString::fromLatin1(ProgramTitle), PlainMessageStyle);
        return {};
    }
    return isBlank(host.name) ? QString() : host.name;
}

QString safeFileNamePart(QString name) {
    name.replace(QStringLiteral(".."), QStringLiteral("__"));
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            c = u'_';
    return name;
}

} // namespace zenvara
