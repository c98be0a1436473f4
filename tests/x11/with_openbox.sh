#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a private X server (Xvfb) managed by openbox, on the
# xcb platform, so that it sees what the X server and the window manager make
# of the game's windows. Fails when Xvfb or openbox is missing.
# Usage: with_openbox.sh PROGRAM [ARGUMENTS...]
# ZENVARA_TEST_SCREEN sets the screen (default 1280x1024x24).
set -euo pipefail
here=$(dirname "$(realpath "$0")")
for tool in openbox xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "$0: $tool is missing; install the packages openbox and x11-utils" >&2
        exit 1
    fi
done
export here
# Leaks of the system libraries the xcb platform loads are not ours to mend.
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
exec bash "$here/../with_xvfb.sh" "${ZENVARA_TEST_SCREEN:-1280x1024x24}" bash -c '
    set -euo pipefail
    wm=$(bash "$here/../start_openbox.sh")
    status=0
    QT_QPA_PLATFORM=xcb "$@" || status=$?
    kill "$wm" 2>/dev/null || true
    exit $status
' bash "$@"
