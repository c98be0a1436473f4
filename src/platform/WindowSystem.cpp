// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/WindowSystem.h"

#include <QByteArray>
#include <QtGlobal>

namespace zenvara {

void chooseWindowPixelTransfer() {
    const char* const noSharedMemory = "QT_XCB_NO_MITSHM";
    if (!qEnvironmentVariableIsSet(noSharedMemory))
        qputenv(noSharedMemory, QByteArrayLiteral("1"));
}

} // namespace zenvara
