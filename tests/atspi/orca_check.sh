#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A game played by keys with the Orca screen reader listening, on a private X
# server, session bus and accessibility bus; Orca's debug log records every
# sentence it speaks, and the test looks there for the question, the poll's
# chart, the final-answer prompt, the verdict and the new-game question.
# Skipped (status 77) where Orca is not installed, and unless asked for with
# ZENVARA_ORCA_TEST=1: the keys follow the game on fixed delays, which a loaded
# machine or a sanitizer build outruns, so it is not yet fit for every run.
# Usage: orca_check.sh PATH/TO/zenvara
set -euo pipefail
if [ "${ZENVARA_ORCA_TEST:-}" != 1 ]; then
    echo "SKIP: the game with Orca runs only with ZENVARA_ORCA_TEST=1 (its keys follow fixed delays)"
    exit 77
fi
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
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- bash -c '
    set -uo pipefail
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
    log=$work/orca.log
    # Orca writes its log when it ends: the keys follow the game on a clock
    # of their own, and the sentences are looked for at the end.
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    wm=$(bash "$here/../start_openbox.sh")
    orca --debug-file="$log" >/dev/null 2>&1 &
    orca=$!
    sleep 5
    "$program" --no-results >/dev/null 2>&1 &
    game=$!
    sleep 12
    xdotool key F4; sleep 6
    xdotool key 1; sleep 3
    xdotool key Return; sleep 12
    # Right: walk away at the next question; wrong: the notice. Either way
    # Enter on each dialog up to the new-game question and past it.
    xdotool key F5; sleep 3
    for _ in 1 2 3; do xdotool key Return; sleep 3; done
    kill "$orca" 2>/dev/null; wait "$orca" 2>/dev/null
    kill "$game" "$wm" "$bus" 2>/dev/null || true
    said=$(grep -a "SPEECH OUTPUT:" "$log" | sed "s/^.*SPEECH OUTPUT: //")
    echo "--- what Orca said"
    echo "$said"
    status=0
    for sentence in "^. [^ ].* label\\." "رأي الجمهور chart" "هل هذه إجابتك النهائية؟ label" \
                    "إجابة (خاطئة|صحيحة) label" "dialog .*هل تبدأ من جديد ؟"; do
        grep -qE "$sentence" <<<"$said" || { echo "FAIL: Orca never said: $sentence"; status=1; }
    done
    exit $status
'
