#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the accessibility tree of the running game as a screen reader sees
it over AT-SPI (with --showing, only what is on screen), once it holds what
is expected: the board's question, answers, ladder and helps, or with
--prompt the final-answer prompt. Exits 1 when that does not come within
40 seconds."""
import sys
import time

import pyatspi


def find_game(timeout):
    end = time.time() + timeout
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name.lower() == "zenvara":
                return app
        time.sleep(0.5)
    return None


def describe(node):
    states = node.getState()
    marks = [name for name, state in (("showing", pyatspi.STATE_SHOWING), ("selected", pyatspi.STATE_SELECTED))
             if states.contains(state)]
    if not states.contains(pyatspi.STATE_ENABLED):
        marks.append("disabled")
    line = f"[{node.getRoleName()}] {node.name!r}"
    if node.description:
        line += f" ({node.description})"
    try:
        actions = node.queryAction()
        keys = [actions.getKeyBinding(i) for i in range(actions.nActions) if actions.getKeyBinding(i)]
        if keys:
            line += f" key={','.join(keys)}"
    except NotImplementedError:
        pass
    if marks:
        line += " {" + ", ".join(marks) + "}"
    return line


def walk(node, depth, lines, showing_only):
    for child in node:
        if child is None:
            continue
        if showing_only and not child.getState().contains(pyatspi.STATE_SHOWING):
            continue
        lines.append(("  " * depth) + describe(child))
        walk(child, depth + 1, lines, showing_only)


BOARD = ["[push button] 'الإجابة أ: ", "، 1 أ: ", "(السؤال)", "[list item] '1: مائة جنيه'",
         "[push button] 'حذف إجابتين' (متاحة)", "[push button] 'الاتصال بصديق' (متاحة)",
         "[push button] 'رأي الجمهور' (متاحة)", "[menu bar]"]
PROMPT = ["[label] 'هل هذه إجابتك النهائية؟'", "[push button] 'نعم' (إجابتي النهائية) key=Enter",
          "[push button] 'لا' (العودة إلى السؤال) key=Escape"]


def main():
    expected = PROMPT if "--prompt" in sys.argv else BOARD
    end = time.time() + 40
    app = find_game(40)
    if app is None:
        print("the game did not appear on the accessibility bus", file=sys.stderr)
        return 1
    while True:
        lines = [describe(app)]
        walk(app, 1, lines, showing_only="--showing" in sys.argv)
        tree = "\n".join(lines)
        missing = [text for text in expected if text not in tree]
        if not missing or time.time() > end:
            break
        time.sleep(1)
    print(tree)
    if missing:
        print("missing from the tree: " + "; ".join(missing), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
