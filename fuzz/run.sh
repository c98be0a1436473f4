#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer harnesses with clang (installing clang and its fuzzer
# runtime when missing) and runs each one from its seed corpus for the given
# number of seconds (default 60). Exits non-zero on the first finding.
# Usage: fuzz/run.sh [seconds] [fuzzer names...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
names=("$@")
[ ${#names[@]} -eq 0 ] && names=(keptpictures record statefile wav sheet)

scripts/install-deps.sh
# libclang-rt-dev holds libFuzzer and the sanitizer runtimes for clang.
installed=$(dpkg-query -W -f='${Status}\n' clang libclang-rt-dev 2>/dev/null | grep -c "install ok installed" || true)
if [ "$installed" -ne 2 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -qq
    $sudo apt-get install -y --no-install-recommends clang libclang-rt-dev
fi

build=${ZENVARA_FUZZ_BUILD_DIR:-build-fuzz}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENVARA_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${names[@]/#/fuzz_}"

mkdir -p "$build/fuzz/findings"
for name in "${names[@]}"; do
    # New inputs go to a scratch folder; the checked-in corpus stays as it is.
    scratch=$(mktemp -d)
    echo "== fuzz_$name for ${seconds}s"
    "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$build/fuzz/findings/$name-" "$scratch" "fuzz/corpus/$name"
    rm -rf "$scratch"
done
