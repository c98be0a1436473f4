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
