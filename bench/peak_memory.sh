#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The peak memory of the real program through one whole won game, played as
# a player plays it: the program is started on a private Xvfb with openbox
# and a private PulseAudio null sink, and the keys 1 and Enter are pressed
# through the X server (xdotool) until the prize backdrop has been on the
# screen for a few seconds. The game plays the built-in questions with their
# answers in the written order, where the first is the right one (a copy of
# examples/bank-builtin.csv), so that key 1 always answers right. Prints the
# largest resident set size before the backdrop appeared and the peak of the
# whole run, over RUNS runs, with their medians. The resident set is read
# from the page tables (smaps_rollup) every 0.3 s; the peak is the largest of
# those readings and the kernel's high-water mark (VmHWM).
# Usage: bench/peak_memory.sh [BUILD_DIR] [RUNS]   (default: build, 3)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-3}

for tool in xdotool xwininfo xvfb-run openbox; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 1; }
done

if [[ -z ${ZENVARA_MEMORY_INSIDE:-} ]]; then
    cmake --build "$build" --target zenvara >/dev/null
    export ZENVARA_MEMORY_INSIDE=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" \
        bash "$root/tests/realsound/with_null_sink.sh" bash "$0" "$build" "$runs"
fi

wm_pid=$(bash "$root/tests/start_openbox.sh")
work=$(mktemp -d)
game=
cleanup() {
    [[ -n $game ]] && kill "$game" 2>/dev/null || true
    kill "$wm_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
sed 's/,no\r\?$/,yes/' "$root/examples/bank-builtin.csv" >"$work/bank.csv"

kilobytes() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }
# The resident set counted from the page tables: VmRSS and VmHWM come from
# counters each thread brings up to date only now and then, and can fall a
# few hundred kilobytes short.
resident() { awk '$1 == "Rss:" { print $2 }' "/proc/$1/smaps_rollup"; }

# The backdrop is the one window of its design's 1024 x 768 pixels.
backdrop_shown() { [[ $(xwininfo -root -tree) == *' 1024x768+'* ]]; }

# Plays one won game; prints the RSS before the backdrop and the peak, in kB.
play() {
    (cd "$work" && exec "$build/zenvara" --bank "$work/bank.csv" >/dev/null 2>&1) &
    game=$!
    xdotool search --sync --onlyvisible --name '^Zenvara \(' windowactivate --sync >/dev/null 2>&1 || true
    local before=0 rss
    for _ in $(seq 1500); do
        backdrop_shown && break
        [[ -e /proc/$game/status ]] || { echo "the game ended before the backdrop appeared" >&2; exit 1; }
        rss=$(resident "$game")
        ((rss > before)) && before=$rss
        # A key acts only where a click on its control would: 1 answers once
        # the question waits, Enter confirms the final answer, and either
        # does nothing at any other moment.
        xdotool key 1 Return
        sleep 0.3
    done
    backdrop_shown || { echo "the backdrop did not appear" >&2; exit 1; }
    local peak=$before
    for _ in $(seq 10); do
        rss=$(resident "$game")
        ((rss > peak)) && peak=$rss
        sleep 0.3
    done
    rss=$(kilobytes "$game" VmHWM)
    ((rss > peak)) && peak=$rss
    echo "$before $peak"
    kill "$game"
    wait "$game" 2>/dev/null || true
    game=
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "== Peak memory through a whole won game of the real program, $runs runs"
: >"$work/figures"
for run in $(seq "$runs"); do
    play >"$work/run"
    read -r before peak <"$work/run"
    cat "$work/run" >>"$work/figures"
    awk -v r="$run" -v b="$before" -v p="$peak" \
        'BEGIN { printf "run %d: RSS before the backdrop %.1f MB, peak RSS %.1f MB\n", r, b / 1024, p / 1024 }'
done
before=$(cut -d' ' -f1 "$work/figures" | median)
peak=$(cut -d' ' -f2 "$work/figures" | median)
awk -v b="$before" -v p="$peak" \
    'BEGIN { printf "median: RSS before the backdrop %.1f MB, peak RSS %.1f MB\n", b / 1024, p / 1024 }'
