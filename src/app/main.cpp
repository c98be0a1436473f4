#include "ui/Program.h"
#include "ui/ProgramOptions.h"
#include "ui/Windows.h"
#include "ui/Zoom.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zenvara"));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const zenvara::ProgramOptions options = zenvara::readProgramOptions(QApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "zenvara: %s\n", qPrintable(options.error));
        return 2;
    }
    zenvara::Program program;
    program.windows().zoom().set(options.zoom);
    // The game runs inside the event loop; it ends the process itself.
    QTimer::singleShot(0, &app, [&program] { program.run(); });
    return QApplication::exec();
}
