// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Options.h"

#include "ui/Zoom.h"

#include <QCommandLineParser>
#include <QFile>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zenvara {
namespace {

// Shared by the parser's options and the scans of the raw arguments, so that both look for the
// same spelling.
constexpr auto BankName = "bank";
constexpr auto CheckBankName = "check-bank";
constexpr auto ReportName = "report";

bool hasOption(int argc, char* argv[], const char* name) {
    // The name must be the whole argument or be followed by '=': "--report" and "--report=x"
    // match, "--reports" does not.
    const QByteArray option = QByteArray("--") + name;
    for (int i = 1; i < argc; ++i)
        if (option == argv[i] || QByteArray(argv[i]).startsWith(option + '='))
            return true;
    return false;
}

// The last value given to --`name`, as the bytes the program was given; the
// parser sees only their text, which may name another file.
QByteArray givenBytes(int argc, char* argv[], const char* name) {
    const QByteArray option = QByteArray("--") + name;
    QByteArray value;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // What follows a bare "--" is positional, even if it looks like an option.
        if (argument == "--")
            break;
        // Stepping `i` over the value keeps a value that looks like an option from being read as
        // one. An option standing last without a value changes nothing. Later values overwrite
        // earlier ones, so "--bank a --bank=b" gives b.
        if (argument == option && i + 1 < argc)
            value = argv[++i];
        else if (argument.startsWith(option + '='))
            value = argument.sliced(option.size() + 1);
    }
    return value;
}

} // namespace

Options parseOptions(int argc, char* argv[]) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zenvara, a science quiz game."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption bank(QString::fromLatin1(BankName),
                                  QStringLiteral("Play the questions of a bank file (.xlsx, .ods or CSV)."),
                                  QStringLiteral("FILE"));
    const QCommandLineOption checkBank(QString::fromLatin1(CheckBankName),
                                       QStringLiteral("Check a bank file and list its problems, or its "
                                                      "questions per level; no game is played."),
                                       QStringLiteral("FILE"));
    const QCommandLineOption zoom(
        QStringLiteral("zoom"),
        QStringLiteral("Draw the game FACTOR times its size, from 1 to 3 (default 1)."),
        QStringLiteral("FACTOR"), QStringLiteral("1"));
    const QCommandLineOption noResults(QStringLiteral("no-results"),
                                       QStringLiteral("Keep no results of the games played."));
    const QCommandLineOption report(
        QString::fromLatin1(ReportName),
        QStringLiteral("Write the teacher's report from the results files or folders given as PATH "
                       "(none: this account's own results); no game is played."));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The report's HTML file."),
                                 QStringLiteral("report.html"));
    const QCommandLineOption csv(QStringLiteral("csv"), QStringLiteral("A CSV file of every question asked."),
                                 QStringLiteral("results.csv"));
    parser.addPositionalArgument(QStringLiteral("PATH"),
                                 QStringLiteral("Results files or folders (--report)."),
                                 QStringLiteral("[PATH...]"));
    parser.addOptions({bank, checkBank, zoom, noResults, report, out, csv});
    // The program's name goes in too, as process() expects it first. The decoding must be the same
    // as in `givenFile` below, which compares its own result with what the parser made of this
    // list.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    parser.process(arguments);
    // Without --zoom the parser hands back the default "1", which takes the same path as a typed
    // factor. An empty result therefore means that the player's text was refused.
    const std::optional<double> factor = Zoom::parse(parser.value(zoom));
    if (!factor) {
        std::fprintf(stderr, "--zoom takes a number from 1 to 3, not \"%s\"\n",
                     qPrintable(parser.value(zoom)));
        std::exit(EXIT_FAILURE);
    }
    // A file's name as the bytes given; where they are not what the parser
    // took, its text stands.
    const auto givenFile = [&](const char* name, const QCommandLineOption& option) {
        // The scan does not know which other options take a value, so it can disagree with the
        // parser: in "--out --bank x" it finds x as the bank, while the parser takes "--bank" as
        // the value of --out. The comparison catches this and the parser's answer wins. When the
        // option is absent both sides are empty, and so is the result.
        const QByteArray bytes = givenBytes(argc, argv, name);
        return QString::fromLocal8Bit(bytes) == parser.value(option)
                   ? bytes
                   : QFile::encodeName(parser.value(option));
    };
    // The values are matched to the fields of Options by position. `noResults` and `report` are
    // both bool, and `reportOut` and `reportCsv` both QString, so swapping either pair would still
    // compile.
    return {givenFile(BankName, bank),
            givenFile(CheckBankName, checkBank),
            *factor,
            parser.isSet(noResults),
            parser.isSet(report),
            parser.positionalArguments(),
            parser.value(out),
            parser.value(csv)};
}

bool asksToCheckBank(int argc, char* argv[]) {
    return hasOption(argc, argv, CheckBankName);
}

bool asksForReport(int argc, char* argv[]) {
    return hasOption(argc, argv, ReportName);
}

bool asksForHelpOrVersion(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // Past this point "--help" would be a positional argument and not a request.
        if (argument == "--")
            return false;
        // Spelled out because this works on the raw arguments, without a parser; each one has to
        // match a whole argument.
        for (const char* option : {"-h", "-?", "--help", "--help-all", "-v", "--version"})
            if (argument == option)
                return true;
    }
    return false;
}

} // namespace zenvara
