// The floor for start-up: an empty Qt Widgets window of the board's size and
// nothing else, traced like the game (see ui/StartupTrace.h).
#include "ui/StartupTrace.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zenvara::traceStartupIfAsked();
    QWidget window;
    window.setFixedSize(619, 499);
    window.show();
    return QApplication::exec();
}
