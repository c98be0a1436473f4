#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints, at a PulseAudio null sink, the latency from a play request to the
# first sound and from a stop request to the last sound.
# Usage: bench/sound_latency.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake --build "$build" --target sound_latency
exec bash "$root/tests/realsound/with_null_sink.sh" "$build/bench/sound_latency"
