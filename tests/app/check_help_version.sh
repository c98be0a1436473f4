#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# --help and --version print and end with status 0 on a machine without a
# display: no X server, no Wayland, no platform chosen by the environment.
# Usage: check_help_version.sh ZENVARA
set -uo pipefail
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" 2>&1; }
status=0
for option in --help -h; do
    out=$(run "$1" "$option"); code=$?
    if [ $code -ne 0 ] || ! grep -q -- "--zoom" <<<"$out" || ! grep -q -- "--version" <<<"$out"; then
        echo "FAIL: $option ended with $code and printed:"; echo "$out"; status=1
    fi
done
for option in --version -v; do
    out=$(run "$1" "$option"); code=$?
    if [ $code -ne 0 ] || ! grep -Eq '^Zenvara [0-9]+\.[0-9]+' <<<"$out"; then
        echo "FAIL: $option ended with $code and printed:"; echo "$out"; status=1
    fi
done
[ $status -eq 0 ] && echo "PASS: --help and --version print without a display"
exit $status
