#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private Xvfb server and returns its status.
# The server picks a free display number itself (-displayfd) and says it once
# it accepts clients: servers started side by side by parallel tests never
# share a number. (xvfb-run -a guesses the number from lock files: two runs
# started together can take the same one, and the loser's programs then meet
# the other's server, which refuses them.) Only clients with this run's cookie
# are let in.
# Usage: with_xvfb.sh WxHxDEPTH COMMAND [ARGUMENTS...]
set -euo pipefail
screen=$1
shift
for tool in Xvfb xauth mcookie; do
    if ! command -v "$tool" >/dev/null; then
        echo "$0: $tool is missing; install the packages xvfb, xauth and util-linux" >&2
        exit 1
    fi
done
dir=$(mktemp -d)
server=
stop() {
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$dir"
}
trap stop EXIT
export XAUTHORITY=$dir/Xauthority
cookie=$(mcookie)
# The server accepts any cookie in its file, whatever display an entry names.
: >"$dir/server-auth"
: >"$XAUTHORITY"
xauth -q -f "$dir/server-auth" add :0 . "$cookie"
mkfifo "$dir/ready"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -auth "$dir/server-auth" 3>"$dir/ready" 2>"$dir/server.log" &
server=$!
if ! read -r -t 30 number <"$dir/ready" || [ -z "$number" ]; then
    echo "$0: Xvfb did not start within 30 s:" >&2
    cat "$dir/server.log" >&2
    exit 1
fi
export DISPLAY=:$number
xauth -q add "$DISPLAY" . "$cookie"
status=0
"$@" || status=$?
exit $status
