// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TeacherReport.h"

#include "Options.h"
#include "Recording.h"
#include "game/files/UntrustedFolder.h"
#include "records/ReportCsv.h"
#include "records/ReportFigures.h"
#include "records/ReportHtml.h"
#include "records/ResultsReader.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

namespace zenvara {

namespace {

// Writes a new file renamed over the name, so a failed write leaves what was
// there before; a link found at the name is replaced, never written through.
bool save(const QString& path, const QByteArray& data) {
    // A relative path is resolved against the current directory, and the file is then replaced by
    // its bare name inside that folder.
    const QFileInfo info(path);
    const UntrustedFolder folder(info.absolutePath(), UntrustedFolder::FolderLink::Followed);
    if (folder.replace(info.fileName(), {data}, UntrustedFolder::Replacing::AnythingButAFolder))
        return true;
    std::fprintf(stderr, "Zenvara: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int writeTeacherReport(const Options& options) {
    const QStringList paths =
        options.reportPaths.isEmpty() ? QStringList{ownResultsFile()} : options.reportPaths;
    const ReadResults results = readResults(paths);
    for (const QString& skipped : results.skipped)
        std::fprintf(stderr, "Zenvara: skipped %s\n", qPrintable(skipped));

    // Settled before `out` is filled in below; afterwards it would no longer show whether the
    // player had named a file.
    const bool openInBrowser = options.reportOut.isEmpty() && options.reportCsv.isEmpty();
    QString out = options.reportOut;
    if (openInBrowser) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // The folder may not exist yet. The result is not looked at here, as a missing folder
        // shows up when the report is saved into it.
        QDir().mkpath(folder);
        out = QDir(folder).filePath(QStringLiteral("report.html"));
    }
    // In both steps below save() stands to the left of &&, so a failed CSV does not keep the HTML
    // from being written, and one failure is enough for exit status 1.
    bool written = true;
    if (!options.reportCsv.isEmpty())
        written = save(options.reportCsv, resultsCsv(results.games)) && written;
    // `out` is empty here when only --csv was given; then no HTML is made.
    if (!out.isEmpty())
        written = save(out, reportHtml(reportFigures(results.games), results.skipped)) && written;
    if (!written)
        return 1;
    // Skipped files are counted but do not change the exit status.
    std::printf("%lld games read, %lld files skipped\n", static_cast<long long>(results.games.size()),
                static_cast<long long>(results.skipped.size()));
    if (openInBrowser) {
        // The path is printed before the browser is tried, and a browser that does not start still
        // leaves status 0, because the report has been written.
        std::printf("%s\n", qPrintable(out));
        if (!QProcess::startDetached(QStringLiteral("xdg-open"), {out}))
            std::fprintf(stderr, "Zenvara: cannot open a browser; the report is %s\n", qPrintable(out));
    }
    return 0;
}

} // namespace zenvara
