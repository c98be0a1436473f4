#include "ui/ProgramIcon.h"

#include <QString>

namespace zenvara {

QIcon programIcon() {
    return QIcon(QStringLiteral(":/icon/" ZENVARA_APP_ID ".svg"));
}

} // namespace zenvara
