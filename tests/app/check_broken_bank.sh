#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The bank check on a broken bank: it exits 1, says so on its first line, and
# names every problem with its line and column, in English and in Arabic,
# under the heading of its kind.
# Usage: check_broken_bank.sh ZENVARA BROKEN.csv
set -uo pipefail
output=$("$1" --check-bank "$2")
status=$?
echo "$output"
if [ "$status" -ne 1 ]; then
    echo "FAIL: exit status $status, expected 1"
    exit 1
fi
verdict='لا يمكن اللعب بهذا الملف: عدد الأخطاء 17 / the bank cannot be played: 17 problems'
if [ "$(head -n 1 <<<"$output")" != "$verdict" ]; then
    echo "FAIL: the first line is not the verdict: $verdict"
    exit 1
fi
expected=(
    '== نصوص الأسئلة والإجابات / question and answer texts (2)'
    'line 2, column 1 (A): the level is a whole number from 1 to 15, not "16".'
    'السطر 2، العمود 1 (A): المستوى عدد صحيح من 1 إلى 15، والمكتوب هنا «16».'
    'line 3, column 5 (E): answer 3 is the same as answer 1.'
    'line 4, column 2 (B): the question is empty.'
    'line 4, column 7 (G): the correct answer is a number from 1 to 4, a letter أ ب ج د, or A B C D, not "5".'
    'level 3 has no question; every level from 1 to 15 needs at least one.'
    'level 15 has no question; every level from 1 to 15 needs at least one.'
)
for line in "${expected[@]}"; do
    if ! grep -qxF -- "$line" <<<"$output"; then
        echo "FAIL: missing line: $line"
        exit 1
    fi
done
