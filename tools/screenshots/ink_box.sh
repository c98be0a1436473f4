#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How large a label's text is drawn on a screenshot: crops the label's
# rectangle, takes as ink every pixel within FUZZ of the text colour, and
# prints the ink's bounding box and how many pixel rows hold any ink.
# Usage: tools/screenshots/ink_box.sh SHOT.png WxH+X+Y COLOUR [FUZZ]
#   COLOUR as ImageMagick reads it (white, '#ffff00'); FUZZ a share of the
#   colour range (default 30%), enough for the text's anti-aliased edges.
# Prints: ink WxH+X+Y (relative to the rectangle) rows N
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
# Each row averaged to one pixel: a row with any ink is not black.
rows=$(mask -scale "1x$(mask -format '%h' info:)!" -depth 8 txt:- |
       grep -vc -e '^#' -e '#000000' || true)
echo "ink $box rows $rows"
