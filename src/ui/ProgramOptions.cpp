/*
 * Turns the argument list into options or an error text, stopping at the first refusal, so zoom
 * keeps its default of 1 whenever error is set.
 */
#include "ui/ProgramOptions.h"

#include "ui/Zoom.h"

#include <QCommandLineParser>

namespace zenvara {

ProgramOptions readProgramOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zenvara, a science quiz game"));
    parser.addHelpOption();
    const QCommandLineOption zoom(
        QStringLiteral("zoom"),
        QStringLiteral("Draws the game FACTOR times its size, from 1 to 3 (default 1)."),
        QStringLiteral("FACTOR"), QStringLiteral("1"));
    parser.addOption(zoom);
    ProgramOptions options;
    // parse() returns false for an unknown option or a missing value, where process() would end
    // the program itself.
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    // Tested before stray arguments, so --help with an extra word still prints the help.
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(); // prints and ends the program
    if (!parser.positionalArguments().isEmpty()) {
        options.error = QStringLiteral("Unexpected argument: ") + parser.positionalArguments().first();
        return options;
    }
    bool number = false;
    // Without --zoom the option's default "1" is converted here too; "abc" leaves number false.
    const double factor = parser.value(zoom).toDouble(&number);
    if (!number || factor < Zoom::Smallest || factor > Zoom::Largest) {
        options.error =
            QStringLiteral("--zoom takes a number from 1 to 3, not \"%1\"").arg(parser.value(zoom));
        return options;
    }
    options.zoom = factor;
    return options;
}

} // namespace zenvara
