#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts openbox on $DISPLAY, prints its process id and returns once it owns
# the screen: a window mapped while it is still taking over can stay unmapped.
set -euo pipefail
openbox >/dev/null 2>&1 &
echo $!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && exit 0
    sleep 0.1
done
echo "openbox did not take over the screen within 10 s" >&2
exit 1
