#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the figures of start-up and of rest for the real program:
#   - exec to the first window exposed (mapped) and to its first painted frame,
#     for the game and for an empty 619 x 499 Qt window (the floor), taken in
#     turns over RUNS runs, with their medians and ratio, and the game's first
#     paint as traced inside the program (ZENVARA_TRACE_STARTUP), both with
#     its opening pictures kept from an earlier start and on a first start
#     with nothing kept (a fresh cache folder each time); for
#     comparison, the same window with one line of text (which reads the
#     system's font configuration, as the game must), and with a menu bar
#     above that text (which asks the session bus about the desktop's menus,
#     as the board's menu bar must);
#   - CPU and voluntary context switches over 30 s while question 1 waits:
#     sound off, sound on once the tune has ended (and, for comparison, while it
#     plays), and with no sound server at all; beside them, the credit labels'
#     three timers alone in an empty window (the floor for the rest), the
#     same timers each repainting a plain box of a label's size, and, below
#     them all, a process without Qt woken at the same instants;
#   - peak RSS through one whole won game.
# Everything runs on a private Xvfb with openbox, a private session bus (as in
# any desktop session: without one, each program that asks for the bus, as
# the board's menu bar and the accessibility bridge do, first tries to start
# one, which no desktop user's start pays) and a private PulseAudio null sink
# (tests/realsound/with_null_sink.sh); no sound server or bus of the user is used.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (default: build, 7)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-7}

if [[ -z ${ZENVARA_STARTUP_INSIDE:-} ]]; then
    cmake --build "$build" --target zenvara empty_window timers_window wakeups_alone measure_idle_cpu measure_whole_game >/dev/null
    export ZENVARA_STARTUP_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- \
        bash "$root/tests/realsound/with_null_sink.sh" bash "$0" "$build" "$runs"
fi

wm_pid=$(bash "$root/tests/start_openbox.sh")
work=$(mktemp -d)
cleanup() {
    kill "$wm_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Starts a program with the start-up trace on, waits for its trace line, ends
# it and prints: ms from exec to exposed, ms to painted, ms of the first paint
# on the clock and in CPU time of the GUI thread, and the GUI thread's CPU time
# from exec to the expose (what it did before it could paint; unlike the clock,
# other processes on the machine do not swell it).
launch() {
    local log=$work/trace pid line
    : >"$log"
    local launched=$EPOCHREALTIME
    ZENVARA_TRACE_STARTUP=1 "$@" 2>"$log" >/dev/null &
    pid=$!
    for _ in $(seq 200); do
        line=$(grep -m1 '^zenvara-startup ' "$log" || true)
        [[ -n $line ]] && break
        sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -n $line ]] || { echo "no start-up trace from $1" >&2; exit 1; }
    local exposed painted paint cpu before
    exposed=$(sed -E 's/.* exposed=([0-9]+).*/\1/' <<<"$line")
    painted=$(sed -E 's/.* painted=([0-9]+).*/\1/' <<<"$line")
    paint=$(sed -E 's/.* paint=([0-9]+).*/\1/' <<<"$line")
    cpu=$(sed -E 's/.* paint_cpu=([0-9]+).*/\1/' <<<"$line")
    before=$(sed -E 's/.* gui_cpu_to_exposed=([0-9]+).*/\1/' <<<"$line")
    local start=${launched/./}
    awk -v s="$start" -v e="$exposed" -v p="$painted" -v d="$paint" -v c="$cpu" -v b="$before" \
        'BEGIN { printf "%.1f %.1f %.2f %.2f %.1f\n", (e - s) / 1000, (p - s) / 1000, d / 1000, c / 1000, b / 1000 }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "== Start-up, $runs runs in turns (ms from exec)"
: >"$work/floor"
: >"$work/text"
: >"$work/menus"
: >"$work/game"
: >"$work/first"
(
    cd "$work" # the game writes its state file beside itself; the floor writes nothing
    # The game keeps its opening pictures in the cache folder: a private one,
    # filled by one start that is not counted.
    export XDG_CACHE_HOME=$work/cache
    launch "$build/zenvara" >/dev/null
    for run in $(seq "$runs"); do
        floor=$(launch "$build/bench/empty_window")
        text=$(launch "$build/bench/empty_window" --text)
        menus=$(launch "$build/bench/empty_window" --text --menus)
        game=$(launch "$build/zenvara")
        first=$(XDG_CACHE_HOME=$(mktemp -d -p "$work") launch "$build/zenvara")
        echo "$floor" >>"$work/floor"
        echo "$text" >>"$work/text"
        echo "$menus" >>"$work/menus"
        echo "$game" >>"$work/game"
        echo "$first" >>"$work/first"
        read -r fm fp _ _ fb <<<"$floor"
        read -r _ tp _ _ _ <<<"$text"
        read -r _ mp _ _ mb <<<"$menus"
        read -r gm gp gd gc gb <<<"$game"
        read -r _ np _ _ _ <<<"$first"
        printf "run %d: floor mapped %6.1f painted %6.1f (GUI CPU before %5.1f) | with text painted %6.1f | with text and menus painted %6.1f (GUI CPU before %5.1f) | game mapped %6.1f painted %6.1f (GUI CPU before %5.1f), first paint %6.2f (CPU %5.2f) | game with nothing kept painted %6.1f\n" \
            "$run" "$fm" "$fp" "$fb" "$tp" "$mp" "$mb" "$gm" "$gp" "$gb" "$gd" "$gc" "$np"
    done
)
fm=$(cut -d' ' -f1 "$work/floor" | median)
fp=$(cut -d' ' -f2 "$work/floor" | median)
gm=$(cut -d' ' -f1 "$work/game" | median)
gp=$(cut -d' ' -f2 "$work/game" | median)
gd=$(cut -d' ' -f3 "$work/game" | median)
gc=$(cut -d' ' -f4 "$work/game" | median)
fb=$(cut -d' ' -f5 "$work/floor" | median)
tp=$(cut -d' ' -f2 "$work/text" | median)
mp=$(cut -d' ' -f2 "$work/menus" | median)
mb=$(cut -d' ' -f5 "$work/menus" | median)
gb=$(cut -d' ' -f5 "$work/game" | median)
np=$(cut -d' ' -f2 "$work/first" | median)
awk -v np="$np" -v tp="$tp" -v mp="$mp" -v mb="$mb" -v fm="$fm" -v fp="$fp" -v gm="$gm" -v gp="$gp" -v gd="$gd" -v gc="$gc" -v fb="$fb" -v gb="$gb" 'BEGIN {
    printf "median: floor mapped %.1f, painted %.1f | game mapped %.1f, painted %.1f (%.2f x the floor)\n", fm, fp, gm, gp, gp / fp
    printf "median: the game on a first start, with nothing kept, painted at %.1f (%.2f x the floor)\n", np, np / fp
    printf "median: the window with one line of text painted at %.1f (%.2f x the floor); the game at %.2f x it\n", tp, tp / fp, gp / tp
    printf "median: the window with text and menus painted at %.1f (%.2f x the floor; GUI thread CPU before %.1f ms); the game at %.2f x it\n", mp, mp / fp, mb, gp / mp
    printf "median: the game'"'"'s first frame painted in %.2f ms (%.2f ms CPU)\n", gd, gc
    printf "median: GUI thread CPU from exec to the expose: floor %.1f ms, game %.1f ms (%.2f x)\n", fb, gb, gb / fb
}'

echo "== Rest while question 1 waits (30 s each; run side by side)"
"$build/bench/measure_idle_cpu" off 10 30 2>/dev/null >"$work/rest-off" &
off_pid=$!
"$build/bench/measure_idle_cpu" on 25 30 2>/dev/null >"$work/rest-on-ended" &
on_pid=$!
"$build/bench/measure_idle_cpu" on 8 12 2>/dev/null >"$work/rest-on-playing" &
playing_pid=$!
# No server at all: the client finds no socket and may not start one.
echo "autospawn = no" >"$work/no-server.conf"
PULSE_SERVER="unix:$work/no-such-socket" PULSE_CLIENTCONFIG="$work/no-server.conf" \
    "$build/bench/measure_idle_cpu" on 10 30 2>/dev/null >"$work/rest-no-server" &
none_pid=$!
"$build/bench/timers_window" 10 30 2>/dev/null >"$work/rest-timers" &
timers_pid=$!
"$build/bench/timers_window" --repaint 10 30 2>/dev/null >"$work/rest-repaint" &
repaint_pid=$!
"$build/bench/wakeups_alone" 10 30 >"$work/rest-woken" &
woken_pid=$!
wait "$woken_pid" "$off_pid" "$on_pid" "$playing_pid" "$none_pid" "$timers_pid" "$repaint_pid"
echo "sound off:                  $(cat "$work/rest-off")"
echo "sound on, tune ended:       $(cat "$work/rest-on-ended")"
echo "sound on, tune playing:     $(cat "$work/rest-on-playing")"
echo "no sound server (sound on): $(cat "$work/rest-no-server")"
echo "floor:                      $(cat "$work/rest-timers")"
echo "cheapest repaint per tick:  $(cat "$work/rest-repaint")"
echo "woken without Qt:           $(cat "$work/rest-woken")"

echo "== Memory"
"$build/bench/measure_whole_game" 2>/dev/null
