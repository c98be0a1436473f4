#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A game played by keys with the Orca screen reader listening, on a private X
# server and session bus; the accessibility bus starts as a desktop starts it,
# when Orca first asks for it, and the game finds it by itself. Orca's debug
# log records every sentence it speaks; orca_game.py presses each key once
# Orca has said what the key before brought, and fails naming the sentence
# that never came.
# Skipped (status 77) where Orca is not installed.
# Usage: orca_check.sh PATH/TO/zenvara
set -euo pipefail
if ! command -v orca >/dev/null; then
    echo "SKIP: orca is not installed (Debian package orca); the spoken game was not checked"
    exit 77
fi
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
export here work program
bash "$here/../with_xvfb.sh" 1280x1024x24 dbus-run-session -- bash -c '
    set -uo pipefail
    # As on a pupil'"'"'s desktop: nothing tells Qt to use the bus.
    unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
    wm=$(bash "$here/../start_openbox.sh") || exit 1
    log=$work/orca.log
    : >"$log"
    /usr/bin/python3 "$here/orca_live_log.py" "$log" >"$work/orca.out" 2>&1 &
    orca=$!
    /usr/bin/python3 "$here/orca_game.py" "$log" "$program" --no-results
    status=$?
    if [ $status -ne 0 ] && [ -n "${ZENVARA_ORCA_LOG:-}" ]; then cp "$log" "$ZENVARA_ORCA_LOG"; fi
    # Its log is written already; Orca may linger over an orderly end.
    kill -KILL "$orca" 2>/dev/null
    kill "$wm" 2>/dev/null
    wait "$orca" 2>/dev/null
    exit $status
'
