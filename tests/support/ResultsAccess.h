// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/ResultsStore.h"

namespace zenvara {

// How many writes the store refused at its last try and keeps for the next.
template <> struct TestAccess<ResultsStore> {
    static int pendingWrites(const ResultsStore& store) { return store.refused_; }
};

} // namespace zenvara
