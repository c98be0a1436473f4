#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the metainfo's screenshot, packaging/screenshots/board.png: the
# screenshot tool plays a game on a private X server under openbox, and its
# shot of the audience poll is cut down to the board's window.
#   make_screenshot.sh BUILD_DIR   (after: cmake --build BUILD_DIR --target zenvara_screenshots)
set -euo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
# shellcheck disable=SC2016
bash "$here/../tests/with_xvfb.sh" 1024x768x24 bash -c '
    openbox=$(bash "$1/../tests/start_openbox.sh")
    XDG_CACHE_HOME=$3/cache "$2/tools/zenvara_screenshots" "$3" >/dev/null
    kill "$openbox"' _ "$here" "$build" "$shots"
convert "$shots/6-after-Imaata.png" -trim +repage -strip "$here/screenshots/board.png"
identify "$here/screenshots/board.png"
