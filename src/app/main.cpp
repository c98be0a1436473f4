// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CheckBank.h"
#include "CommandLineFile.h"
#include "Options.h"
#include "Recording.h"
#include "TeacherReport.h"
#include "game/Game.h"
#include "game/questions/BankSource.h"
#include "platform/FirstFrame.h"
#include "platform/FontConfiguration.h"
#include "platform/MemoryArenas.h"
#include "platform/ProgramStyle.h"
#include "platform/QtArabicTexts.h"
#include "platform/StartupTrace.h"
#include "platform/WindowSystem.h"
#include "ui/Fonts.h"
#include "ui/Program.h"
#include "ui/ProgramIcon.h"
#include "ui/Zoom.h"
#include "ui/access/AccessibilityBus.h"
#include "ui/windows/BoardWindow.h"
#include "ui/windows/Windows.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>
#include <future>

int main(int argc, char* argv[]) {
    zenvara::shareOneMemoryArena();
    // Checking a bank, the report and the usage show no window, so they run
    // without a display too.
    const bool showsWindows = !(zenvara::asksToCheckBank(argc, argv) || zenvara::asksForReport(argc, argv) ||
                                zenvara::asksForHelpOrVersion(argc, argv));
    if (!showsWindows)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The board's first text waits for the system's font configuration,
    // which is read from the start, beside the application's own set-up.
    std::future<void> fontConfiguration;
    if (showsWindows)
        fontConfiguration = std::async(std::launch::async, zenvara::readFontConfiguration);
    zenvara::chooseWindowPixelTransfer();
    zenvara::joinAccessibilityBusWhenItComes();
    QApplication app(argc, argv);
    zenvara::traceStartupIfAsked();
    QApplication::setApplicationName(QStringLiteral("Zenvara"));
    QApplication::setApplicationVersion(QStringLiteral(ZENVARA_VERSION));
    // The application has taken its own options out of argv.
    const zenvara::Options options = zenvara::parseOptions(argc, argv);
    if (!options.checkBank.isEmpty()) {
        const zenvara::CommandLineFile bank(options.checkBank);
        return zenvara::checkBank(bank.name(), bank.openablePath());
    }
    if (options.report)
        return zenvara::writeTeacherReport(options);

    // The carried fonts are registered with that configuration beside the
    // windows' set-up.
    const auto fonts = std::async(std::launch::async, [&fontConfiguration] {
        fontConfiguration.wait();
        zenvara::prepareFonts();
    });

    QApplication::setDesktopFileName(QStringLiteral(ZENVARA_APP_ID));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    zenvara::useQtArabicTexts(app);
    QApplication::setStyle(new zenvara::ProgramStyle);
    // The pictures the board opens with are read back from the user's cache
    // folder instead of painted at every start.
    const zenvara::CommandLineFile bank(options.bank);
    zenvara::Program program(
        options.bank.isEmpty() ? zenvara::QuestionSource()
                               : zenvara::bankFileSource(bank.name(), bank.openablePath()),
        zenvara::KeptPictures(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));
    program.windows().zoom().set(options.zoom);
    const std::unique_ptr<zenvara::GameRecorder> recorder = zenvara::openRecorder(options.noResults);
    program.game().recordTo(*recorder);
    // Reading the icon's sizes takes longer than painting the board: the
    // windows get their icon once the board is on screen.
    zenvara::afterFirstFrame(program.windows().board(),
                             [] { QApplication::setWindowIcon(zenvara::programIcon()); });
    // The game runs inside the event loop; it ends the process itself.
    QTimer::singleShot(0, &app, [&program] { program.run(); });
    return QApplication::exec();
}
