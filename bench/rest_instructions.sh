#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts the instructions the real program executes at rest, per instant at
# which the credit labels change colour, under callgrind (valgrind), beside
# the same count for its floors: the credit labels' three timers alone in an
# empty window, and the same timers each repainting a plain box of a label's
# size (bench/timers_window.cpp). Instructions do not depend on how loaded
# the machine is, so the figures of two runs can be compared, unlike CPU time.
#
# Each program runs under callgrind with its instruction counting off; once
# it is at rest counting is switched on for SECONDS seconds, the counts are
# written, and the program is ended. The game is at rest 45 s after its
# window is shown: question 1 waits, its tune has ended, and the threads that
# painted its pictures have ended (Qt ends a pool's idle thread after 30 s). An instant is a wake-up of the program's timers
# (QTimerInfoList::activateTimers): the three timers fire together at
# common multiples of their intervals, and their colour changes are then
# painted together. Everything runs on a private Xvfb with openbox and a
# private PulseAudio null sink; the game keeps its pictures, state and
# results in a temporary folder.
# ZENVARA_REST_KEEP=DIR keeps the counts in DIR for callgrind_annotate.
# Usage: bench/rest_instructions.sh [BUILD_DIR] [SECONDS]   (default: build, 30)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-30}

for tool in valgrind callgrind_control xdotool xvfb-run openbox; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 1; }
done

if [[ -z ${ZENVARA_REST_INSIDE:-} ]]; then
    cmake --build "$build" --target zenvara timers_window >/dev/null
    export ZENVARA_REST_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" \
        bash "$root/tests/realsound/with_null_sink.sh" bash "$0" "$build" "$seconds"
fi

wm_pid=$(bash "$root/tests/start_openbox.sh")
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    kill "$wm_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config

# Starts NAME's command under callgrind with counting off, in its own folder
# (the game writes its state file beside itself).
start() {
    local name=$1
    shift
    mkdir -p "$work/$name"
    (cd "$work/$name" && exec valgrind --tool=callgrind --instr-atstart=no \
        --callgrind-out-file="$work/$name/callgrind.out" "$@" >"$work/$name/log" 2>&1) &
    pids+=("$!")
    echo "$!"
}

# Waits until a window of that name is shown, then SETTLE seconds more; then
# counts for the measured seconds and writes the counts.
measure() {
    local pid=$1 pattern=$2 settle=$3
    xdotool search --sync --onlyvisible --name "$pattern" >/dev/null
    sleep "$settle"
    callgrind_control --instr=on "$pid" >/dev/null
    sleep "$seconds"
    callgrind_control --instr=off "$pid" >/dev/null
    callgrind_control --dump "$pid" >/dev/null
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# Prints the instructions counted in a program's dump and its timer wake-ups.
figures() {
    local dump
    dump=$(ls "$1"/callgrind.out.* | head -1)
    awk '
        /^c?fn=\(/ {
            id = substr($0, index($0, "(") + 1)
            id = substr(id, 1, index(id, ")") - 1)
            if (index($0, ") ")) names[id] = substr($0, index($0, ") ") + 2)
            if ($0 ~ /^cfn=/) callee = id
        }
        /^calls=/ { calls[callee] += substr($1, 7) }
        /^(summary|totals):/ { total = $2 }
        END {
            for (id in names)
                if (index(names[id], "QTimerInfoList::activateTimers()") == 1)
                    wakeups += calls[id]
            printf "%d %d\n", total, wakeups
        }' "$dump"
}

# The programs run side by side.
game=$(start game "$build/zenvara")
timers=$(start timers "$build/bench/timers_window" 100000)
repaint=$(start repaint "$build/bench/timers_window" --repaint 100000)
measure "$game" '^Zenvara \(' 45 &
game_measure=$!
measure "$timers" '^three timers alone$' 5 &
timers_measure=$!
measure "$repaint" '^three timers repainting a box$' 5 &
repaint_measure=$!
wait "$game_measure" "$timers_measure" "$repaint_measure"

echo "== Instructions at rest per colour-change instant (callgrind, $seconds s each)"
report() {
    local total wakeups
    read -r total wakeups < <(figures "$work/$2")
    if ((wakeups == 0)); then
        echo "$1: no timer wake-up counted" >&2
        exit 1
    fi
    printf "%-42s %12d instructions, %3d instants: %8d per instant\n" "$1:" "$total" "$wakeups" \
        $((total / wakeups))
}
report "game, sound on, tune ended" game
report "floor: three timers repainting a box" repaint
report "floor: three timers alone" timers
if [[ -n ${ZENVARA_REST_KEEP:-} ]]; then
    mkdir -p "$ZENVARA_REST_KEEP"
    for name in game repaint timers; do
        cp "$work/$name"/callgrind.out.* "$ZENVARA_REST_KEEP/$name.callgrind"
    done
fi
