// The floor for start-up: an empty Qt Widgets window of the board's size and
// nothing else, traced like the game (see ui/StartupTrace.h). With --text the
// window shows one line of Arabic text in the system's font instead: the
// floor for a window with any text in it, which has to read the system's font
// configuration before its first frame, as every program showing text does.
#include "ui/StartupTrace.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
    const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QApplication app(argc, argv);
    zenvara::traceStartupIfAsked();
    QWidget window;
    window.setFixedSize(619, 499);
    if (withText)
        (new QLabel(QStringLiteral(u"المادة والكتلة والحجم والكثافة"), &window))->resize(window.size());
    window.show();
    return QApplication::exec();
}
