#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace zenvara {

QString boardFontFamily() {
    static const QString family = [] {
        QString name;
        for (const char* file : {":/fonts/Amiri-Regular.ttf", ":/fonts/Amiri-Bold.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (name.isEmpty() && !families.isEmpty())
                name = families.first();
        }
        return name;
    }();
    return family;
}

} // namespace zenvara
