#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher's report in a real browser: a generated class with a damaged
# file among its results, the report written by the program and shown by
# headless Chromium. Fails when the damaged file is not named, the page is
# blank, the charts' bars and lines are missing or the title is not on the
# right. Skips (77) when Chromium is not installed. ZENVARA_SHOT=FILE keeps
# the screenshot.
set -euo pipefail
fixture=$1
zenvara=$2
browser=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$browser" ]; then
    echo "SKIP: Chromium is not installed (apt-get install chromium); the report was not looked at"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$fixture" "$work/class" 8 12
head -c 4096 /dev/urandom > "$work/class/broken.sqlite"
QT_QPA_PLATFORM=offscreen "$zenvara" --report "$work/class" --out "$work/report.html" --csv "$work/results.csv" \
    2> "$work/stderr"
grep -q "skipped .*broken.sqlite" "$work/stderr" || { echo "the damaged file is not named"; exit 1; }
echo "CSV rows: $(($(wc -l < "$work/results.csv") - 1))"

shot=${ZENVARA_SHOT:-$work/report.png}
width=1100
HOME=$work timeout 90 "$browser" --headless --no-sandbox --disable-gpu --hide-scrollbars \
    --window-size=$width,2400 --screenshot="$shot" "file://$work/report.html" > /dev/null 2>&1
[ -s "$shot" ] || { echo "no screenshot"; exit 1; }

colours=$(convert "$shot" -format %c histogram:info:-)
for colour in 27AE60 C0392B 5B2FC9 2C1A6B; do
    pixels=$(grep -i "#$colour" <<< "$colours" | awk -F: '{s += $1} END {print s + 0}')
    echo "#$colour: $pixels pixels"
    [ "$pixels" -gt 200 ] || { echo "the colour #$colour of the charts and tables is missing"; exit 1; }
done
# The title, right to left, starts from the right margin.
title=$(convert "$shot" -crop ${width}x44+0+36 +repage -fuzz 10% -trim -format '%X %w' info:)
read -r left titleWidth <<< "${title//+/}"
echo "title: from x=$left, $titleWidth px wide"
[ $((left + titleWidth)) -gt $((width * 9 / 10)) ] || { echo "the title is not on the right"; exit 1; }
echo "report rendered: $shot"
