#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs Orca for a test: with its debug log written line by line, and beside
the Orcas of other tests. Orca opens the log as an ordinary buffered file,
which reaches the disk in blocks of kilobytes, so a sentence it has spoken
may not be in the file yet; a test that waits for each sentence before it
presses the next key needs it at once. And Orca refuses to start while any
other Orca of the same user runs, on whatever display; each test has a
display, session bus and accessibility bus of its own.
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
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
launcher["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
