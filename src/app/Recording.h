// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/records/GameRecorder.h"

#include <memory>

namespace zenvara {

// The recorder of this account's results: the SQLite store where the config
// file and the environment put it, or a recorder that keeps nothing when
// recording is turned off (`off` is the command line's --no-results).
std::unique_ptr<GameRecorder> openRecorder(bool off);

// This account's results file, where the game records them.
QString ownResultsFile();

} // namespace zenvara
