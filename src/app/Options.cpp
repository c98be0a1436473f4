#include "Options.h"

#include "ui/Zoom.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zenvara {
namespace {

constexpr auto CheckBankName = "check-bank";

} // namespace

Options parseOptions(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Zenvara, a science quiz game."));
    parser.addHelpOption();
    const QCommandLineOption bank(QStringLiteral("bank"),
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
    parser.addOptions({bank, checkBank, zoom});
    parser.process(app);
    const std::optional<double> factor = Zoom::parse(parser.value(zoom));
    if (!factor) {
        std::fprintf(stderr, "--zoom takes a number from 1 to 3, not \"%s\"\n",
                     qPrintable(parser.value(zoom)));
        std::exit(EXIT_FAILURE);
    }
    return {parser.value(bank), parser.value(checkBank), *factor};
}

bool asksToCheckBank(int argc, char* argv[]) {
    const QByteArray option = QByteArray("--") + CheckBankName;
    for (int i = 1; i < argc; ++i)
        if (option == argv[i] || QByteArray(argv[i]).startsWith(option + '='))
            return true;
    return false;
}

} // namespace zenvara
