#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the reflection below the board: the pixel work against a plain copy
# (Google Benchmark), then on the real window under Xvfb with a compositing
# manager (xcompmgr) the whole frame and the CPU over 10 s while it runs.
# Usage: bench/measure_reflection.sh [BUILD_DIR]   (default: build-bench, a Release build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_reflection measure_reflection -j"$(nproc)" >/dev/null

echo "== Rendering one 659 x 128 frame, and copying as many bytes"
"$build/bench/bench_reflection" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

echo "== The reflection on the real window (Xvfb, xcompmgr)"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    xcompmgr & compositor=$!
    sleep 1
    "$0" 2>/dev/null
    kill $compositor' "$build/bench/measure_reflection"
