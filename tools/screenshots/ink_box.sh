#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How large a label's text is drawn on a screenshot: crops the label's
# rectangle, takes as ink every pixel within FUZZ of the text colour, and
# prints the ink's bounding box, how many pixel rows hold any ink, the
# height of the band of rows that holds the middle 80% of the ink (the
# letters' body, without the thin strokes that only the tall letters and the
# tails reach), and the ink's area in whole pixels.
# Usage: tools/screenshots/ink_box.sh SHOT.png WxH+X+Y COLOUR [FUZZ]
#   COLOUR as ImageMagick reads it (white, '#ffff00'); FUZZ a share of the
#   colour range (default 30%), enough for the text's anti-aliased edges.
# Prints: ink WxH+X+Y (relative to the rectangle) rows N core N area N
set -euo pipefail
if [ $# -lt 3 ]; then
    sed -n 's/^# \{0,1\}//p' "$0" | sed -n '3,9p' >&2
    exit 2
fi
shot=$1 rect=$2 colour=$3 fuzz=${4:-30%}
magick=/usr/bin/convert # the real ImageMagick, whatever stands first on PATH
mask() {
    "$magick" "$shot" -crop "$rect" +repage -alpha off -fuzz "$fuzz" \
        -fill black +opaque "$colour" -fill white -opaque "$colour" "$@"
}
box=$(mask -format '%@' info:)
width=$(mask -format '%w' info:)
# Each row summed to one value: its ink in pixels.
mask -scale "1x$(mask -format '%h' info:)!" -colorspace gray -depth 16 txt:- |
    awk -v width="$width" -v box="$box" -F'[(),]' '
        !/^#/ { ink[++n] = $3 / 65535 * width; area += ink[n]; if (ink[n] > 0) rows++ }
        END {
            top = 1; sum = ink[1]
            while (top < n && sum <= area * 0.1) sum += ink[++top]
            bottom = n; sum = ink[n]
            while (bottom > 1 && sum <= area * 0.1) sum += ink[--bottom]
            printf "ink %s rows %d core %d area %d\n", box, rows, bottom - top + 1, area + 0.5
        }'
