#pragma once

#include <QString>
#include <QStringList>

namespace zenvara {

// The program's command line: --zoom FACTOR draws every window FACTOR times
// its designed size (1 to 3); --help prints the options.
struct ProgramOptions {
    double zoom = 1.0;
    QString error; // why the command line was refused; empty when it was read
};

// Reads the arguments (the program's name first). A refused command line
// leaves the defaults and says why in `error`.
ProgramOptions readProgramOptions(const QStringList& arguments);

} // namespace zenvara
