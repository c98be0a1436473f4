#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the project names its licence in its first lines, so
# that a file copied out of the tree still says under which terms it may be used.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -d .git ] || [ -f .git ]; then
    files=$(git ls-files)
else
    files=$(find . -path ./build -prune -o -type f -print | sed 's|^\./||')
fi
missing=0
while IFS= read -r f; do
    case "$f" in
        *.cpp|*.h|*.sh|*.py|*.cmake|*CMakeLists.txt|*.supp|.ci/run) ;;
        *) continue ;;
    esac
    [ -f "$f" ] || continue
    if ! head -5 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later'; then
        echo "no licence line: $f"
        missing=$((missing + 1))
    fi
done <<<"$files"
[ -f LICENSES/GPL-3.0-or-later.txt ] || { echo "LICENSES/GPL-3.0-or-later.txt is missing"; missing=$((missing + 1)); }
if [ "$missing" -ne 0 ]; then
    echo "$missing file(s) without their licence"
    exit 1
fi
echo "every source names its licence"
