// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zenvara {

// What the command line asks for.
struct Options {
    // A question bank file to play instead of the built-in bank, by the
    // bytes its name was given in (see CommandLineFile).
    QByteArray bank;
    // A question bank file to check and report on, without playing, by the
    // bytes its name was given in.
    QByteArray checkBank;
    // How many times its designed size every window is drawn.
    double zoom = 1.0;
    // Keep no results of the games played.
    bool noResults = false;
    // Write the teacher's report from these results files or folders (none:
    // this account's own file) instead of playing.
    bool report = false;
    QStringList reportPaths;
    QString reportOut, reportCsv;
};

// Reads the command line, the arguments the application left in `argv`.
// --help and --version print the usage or the version and an unknown option
// prints an error; all three end the process.
Options parseOptions(int argc, char* argv[]);

// Whether the command line asks to check a bank. Known before the
// application exists, so that checking needs no display.
bool asksToCheckBank(int argc, char* argv[]);

// Whether the command line asks for the teacher's report.
bool asksForReport(int argc, char* argv[]);

// Whether the command line asks for the usage or the version, which are
// printed without a display.
bool asksForHelpOrVersion(int argc, char* argv[]);

} // namespace zenvara
