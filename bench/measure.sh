#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the real program on the real clock and prints the figures:
#   - how late the game's pauses end (Tmr001 and Tmr002, every pause length the game uses);
#   - the CPU the program uses while a question waits 10 s for its answer, sound on and sound off,
#     on an X server (Xvfb) and a private PulseAudio null sink, as a pupil's machine would run it.
# Usage: bench/measure.sh [BUILD_DIR]   (default: build-bench, a Release build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target measure_pause_lateness measure_idle_cpu -j"$(nproc)" >/dev/null

echo "== Pause lateness on the real clock"
QT_QPA_PLATFORM=offscreen "$build/bench/measure_pause_lateness"

echo "== CPU while waiting for an answer"
for sound in on off; do
    xvfb-run -a -s "-screen 0 1280x1024x24" \
        bash "$root/tests/realsound/with_null_sink.sh" "$build/bench/measure_idle_cpu" "$sound" 2>/dev/null
done
