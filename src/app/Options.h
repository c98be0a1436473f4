#pragma once

#include <QString>

class QCoreApplication;

namespace zenvara {

// What the command line asks for.
struct Options {
    // A question bank file to play instead of the built-in bank.
    QString bank;
    // A question bank file to check and report on, without playing.
    QString checkBank;
};

// Reads the command line. --help prints the usage and an unknown option
// prints an error; both end the process.
Options parseOptions(const QCoreApplication& app);

// Whether the command line asks to check a bank. Known before the
// application exists, so that checking needs no display.
bool asksToCheckBank(int argc, char* argv[]);

} // namespace zenvara
