// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zenvara {

// Where the results of this account go, and whether they are kept at all,
// from the config file (~/.config/Zenvara/zenvara.ini, section [results]:
// record=false turns recording off, folder=PATH names a shared folder) and
// the environment (ZENVARA_RESULTS_DIR, which wins over the file's folder).
struct ResultsPlace {
    bool record = true;
    // The results file: in a shared folder, one file per account and machine
    // (no two machines ever write one file); otherwise results.sqlite in the
    // account's own data folder.
    QString file;
};

ResultsPlace resultsPlace(const QString& account, const QString& machine);

} // namespace zenvara
