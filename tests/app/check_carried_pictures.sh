#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A first start at a pixel ratio of 1 paints none of the pictures of the
# board's first frame: the program carries them all. A picture it prepares
# and does not carry is painted and kept in the cache folder, which must
# therefore stay empty of pictures once the board has been shown.
# Usage: check_carried_pictures.sh ZENVARA
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of its own, so that the state file it writes beside itself stays here.
cp "$1" "$work/zenvara"
XDG_CACHE_HOME="$work/cache" QT_QPA_PLATFORM=offscreen ZENVARA_TRACE_STARTUP=1 \
    timeout 4 "$work/zenvara" >/dev/null 2>"$work/log"
code=$?
if [ $code -ne 124 ] || ! grep -q '^zenvara-startup ' "$work/log"; then
    echo "FAIL: the board was not shown and kept on the screen (exit $code):"; cat "$work/log"; exit 1
fi
painted=$(find "$work/cache" -name 'pictures-*' 2>/dev/null)
if [ -n "$painted" ]; then
    echo "FAIL: the first start painted and kept pictures it does not carry:"; echo "$painted"; exit 1
fi
echo "PASS: the board's first frame showed carried pictures only"
