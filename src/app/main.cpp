#include "ui/Program.h"
#include "ui/StartupTrace.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zenvara::traceStartupIfAsked();
    QApplication::setApplicationName(QStringLiteral("Zenvara"));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    zenvara::Program program;
    // The game runs inside the event loop; it ends the process itself.
    QTimer::singleShot(0, &app, [&program] { program.run(); });
    return QApplication::exec();
}
