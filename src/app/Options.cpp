#include "Options.h"

#include <QCommandLineParser>
#include <QCoreApplication>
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
                                  QStringLiteral("Play the questions of a bank file (CSV, UTF-8)."),
                                  QStringLiteral("FILE.csv"));
    const QCommandLineOption checkBank(QString::fromLatin1(CheckBankName),
                                       QStringLiteral("Check a bank file and list its problems, or its "
                                                      "questions per level; no game is played."),
                                       QStringLiteral("FILE.csv"));
    parser.addOptions({bank, checkBank});
    parser.process(app);
    return {parser.value(bank), parser.value(checkBank)};
}

bool asksToCheckBank(int argc, char* argv[]) {
    const QByteArray option = QByteArray("--") + CheckBankName;
    for (int i = 1; i < argc; ++i)
        if (option == argv[i] || QByteArray(argv[i]).startsWith(option + '='))
            return true;
    return false;
}

} // namespace zenvara
