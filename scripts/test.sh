#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd "${ZENVARA_BUILD_DIR:-build}"
ctest --output-on-failure -j"$(nproc)"
