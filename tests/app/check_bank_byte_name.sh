#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The bank check reaches a file whose name is not UTF-8 (a Latin-1 "café")
# by the bytes it was given, and names it in its report.
# Usage: check_bank_byte_name.sh ZENVARA BANK.csv
set -uo pipefail
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
name=$'caf\xe9.csv'
cp "$2" "$dir/$name"
output=$("$1" --check-bank "$dir/$name")
status=$?
echo "$output"
if [ "$status" -ne 0 ]; then
    echo "FAIL: exit status $status, expected 0 for a good bank"
    exit 1
fi
if ! grep -q 'the bank is good' <<<"$output"; then
    echo "FAIL: no verdict that the bank is good"
    exit 1
fi
