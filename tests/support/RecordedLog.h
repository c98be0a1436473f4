// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>
#include <QtGlobal>

namespace zenvara::test {

// The messages logged since recordLog().
inline QStringList& loggedLines() {
    static QStringList lines;
    return lines;
}

inline void recordLog() {
    qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& message) { loggedLines() << message; });
}

} // namespace zenvara::test
