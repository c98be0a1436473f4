#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game on a private X server and session bus before any screen
# reader: no accessibility bus runs yet and nothing tells Qt to use one. Then
# it starts the bus and turns assistive technology on as a screen reader
# does, waits for the first question and prints the tree a screen reader
# reads over AT-SPI (showing controls only); then takes an answer with the
# key 1 and prints the tree with the final-answer prompt.
# Usage: atspi_check.sh PATH/TO/zenvara
set -euo pipefail
program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/"
# The pictures the game keeps between runs stay in the test's own folder, and
# so does the accessibility status the session keeps in its settings.
export HOME=$work XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config
# So do the results of the games it plays.
export XDG_DATA_HOME=$work/data
export here work
bash "$here/../with_xvfb.sh" 1280x1024x24 dbus-run-session -- bash -c '
    set -euo pipefail
    unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
    wm=$(bash "$here/../start_openbox.sh")
    "$work/zenvara" >/dev/null 2>&1 &
    game=$!
    # As Orca starts: it asks for the bus (which starts it) and sets the
    # status on; the game has been waiting on the session bus meanwhile.
    xdotool search --sync --onlyvisible --name "^Zenvara \(" >/dev/null
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
    status=0
    /usr/bin/python3 "$here/atspi_tree.py" --showing || status=$?
    # The key is pressed again every few seconds until the prompt shows: the
    # board may not have the focus yet, or the question may still be opening.
    # A key on an answer is refused while the prompt is up, so repeats are harmless.
    ( for _ in $(seq 12); do
          timeout 5 xdotool search --onlyvisible --name "^Zenvara \(" windowactivate --sync >/dev/null 2>&1 || true
          xdotool key 1
          sleep 3
      done ) &
    keys=$!
    echo "--- after the key 1"
    /usr/bin/python3 "$here/atspi_tree.py" --showing --prompt || status=$?
    kill "$keys" "$game" "$wm" 2>/dev/null || true
    exit $status
'
