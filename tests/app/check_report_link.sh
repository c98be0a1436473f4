#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The report is written as a new file in place of a link planted at its name:
# the link's target stays as it was.
# Usage: check_report_link.sh ZENVARA
set -uo pipefail
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'kept\n' >"$dir/victim"
ln -s "$dir/victim" "$dir/report.html"
ln -s "$dir/victim" "$dir/results.csv"
if ! "$1" --report "$dir/no-results" --out "$dir/report.html" --csv "$dir/results.csv"; then
    echo "FAIL: the report was not written"
    exit 1
fi
if [ "$(cat "$dir/victim")" != kept ]; then
    echo "FAIL: the link's target was written through"
    exit 1
fi
for name in report.html results.csv; do
    if [ -L "$dir/$name" ] || [ ! -f "$dir/$name" ]; then
        echo "FAIL: $name is not a regular file of its own"
        exit 1
    fi
done
grep -q '<html' "$dir/report.html" || { echo "FAIL: report.html holds no page"; exit 1; }
