#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command against a private PulseAudio server whose one device is a null
# sink, then stops that server by its PID. The command finds the server through
# the usual PULSE_* variables and the sink's monitor, which records whatever is
# played, in ZENVARA_NULL_SINK_MONITOR. A user's own sound server is never touched.
set -euo pipefail

for tool in pulseaudio pactl parec; do
    if ! command -v "$tool" >/dev/null; then
        echo "$0: $tool is missing; install the packages pulseaudio and pulseaudio-utils" >&2
        exit 1
    fi
done

runtime=$(mktemp -d)
server_pid=
cleanup() {
    if [[ -n $server_pid ]]; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT

export PULSE_SERVER="unix:$runtime/native"
export PULSE_COOKIE="$runtime/cookie"
export PULSE_CLIENTCONFIG="$runtime/client.conf"
echo "autospawn = no" >"$PULSE_CLIENTCONFIG"

# -n: no default configuration, so no real device is opened. The server exits
# by itself once nothing has used it for a while, should this script be killed.
HOME="$runtime" XDG_RUNTIME_DIR="$runtime" PULSE_RUNTIME_PATH="$runtime" \
    pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=20 --log-target=stderr \
    --load="module-native-protocol-unix socket=$runtime/native auth-anonymous=1" \
    --load="module-null-sink sink_name=zenvara_null" 2>"$runtime/server.log" &
server_pid=$!

for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
    echo "$0: the PulseAudio server did not start:" >&2
    cat "$runtime/server.log" >&2
    exit 1
fi

export ZENVARA_NULL_SINK_MONITOR=zenvara_null.monitor
status=0
"$@" || status=$?
exit "$status"
