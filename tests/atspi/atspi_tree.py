#!/usr/bin/env python3
"""Prints the accessibility tree of the running game as a screen reader sees
it over AT-SPI, and checks that the board's question, answers, ladder and
helps are there with their names. Exits 1 when something is missing."""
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


def main():
    app = find_game(30)
    if app is None:
        print("the game did not appear on the accessibility bus", file=sys.stderr)
        return 1
    lines = [describe(app)]
    walk(app, 1, lines, showing_only="--showing" in sys.argv)
    print("\n".join(lines))
    tree = "\n".join(lines)
    expected = ["[push button] 'الإجابة أ: ", "(السؤال)", "[list item] '1: مائة جنيه'",
                "[push button] 'حذف إجابتين'", "[push button] 'الاتصال بصديق'", "[push button] 'رأي الجمهور'",
                "[menu bar]"]
    missing = [text for text in expected if text not in tree]
    if missing:
        print("missing from the tree: " + "; ".join(missing), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
