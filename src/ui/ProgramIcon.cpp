#include "ui/ProgramIcon.h"

#include <QDir>
#include <QString>

namespace zenvara {

QIcon programIcon() {
    // One file per size, named by its size; each is read only when a window
    // or the desktop asks for that size.
    QIcon icon;
    const QDir folder(QStringLiteral(":/icon"));
    for (const QString& file : folder.entryList({QStringLiteral("*.png")})) {
        const int size = QStringView(file).chopped(4).toInt();
        icon.addFile(folder.filePath(file), QSize(size, size));
    }
    return icon;
}

} // namespace zenvara
