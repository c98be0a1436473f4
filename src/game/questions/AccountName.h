// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

namespace zenvara {

class Platform;

// The outcome of asking the system for the host name: the name, or the error
// number of a failed lookup (0 when it worked).
struct HostName {
    QString name;
    int error = 0;
};

// Where the account name comes from; tests put their own sources in.
struct AccountSources {
    std::function<QString()> userName;
    std::function<HostName()> hostName;
};

// The system's sources: the user database's name for the effective user id
// (never an environment variable), and gethostname.
AccountSources systemAccountSources();

// The account the state file is named after: the user name; when that is
// blank, the host name; when that is blank too, empty. A failed host-name
// lookup is reported in the standard message box and the start goes on.
QString accountName(Platform& platform, const AccountSources& sources);

// The account name made safe as part of a file name: path separators, "..",
// control characters and NUL become '_', so the name can never lead the path
// out of its folder.
QString safeFileNamePart(QString name);

} // namespace zenvara
