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
