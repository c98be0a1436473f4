// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zenvara {

struct Options;

// Writes the teacher's report the options ask for and returns the program's
// exit status. Files that cannot be read are named on standard error and
// left out. Without --out and --csv the report goes to report.html in the
// account's data folder and is opened in the default browser.
int writeTeacherReport(const Options& options);

} // namespace zenvara
