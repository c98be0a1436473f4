#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs Orca with its debug log written line by line. Orca opens the log as
an ordinary buffered file, which reaches the disk in blocks of kilobytes, so
a sentence it has spoken may not be in the file yet; a test that waits for
each sentence before it presses the next key needs it at once.
Usage: orca_live_log.py LOG [ORCA OPTIONS...]"""
import builtins
import runpy
import sys

log = sys.argv[1]
opened = builtins.open


def open_log_by_lines(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        kwargs["buffering"] = 1
    return opened(file, mode, *args, **kwargs)


builtins.open = open_log_by_lines
sys.argv = ["orca", "--debug", "--debug-file", log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
