#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a game by keys while the Orca screen reader listens, and checks in
Orca's log that it said everything a pupil must hear: the question with its
answers and their keys, the information dialog's pages as they turn, the
question again with two answers after the fifty-fifty, the friend's words,
the audience's shares, the final-answer prompt, the verdict and the prize,
the message and the buttons of every dialog, and the new-game question.
Each key is pressed once Orca has said what the one before brought, so the
keys follow the game at its own pace however loaded the machine is.
Usage: orca_game.py ORCA_LOG PROGRAM [PROGRAM OPTIONS...]"""
import os
import re
import select
import subprocess
import sys
import time

# One step of the game, with its sound pauses, on a loaded machine.
STEP_TIMEOUT = 120
# A refused key is pressed again after this many seconds without its news.
REPEAT_AFTER = 15

SENTENCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?(?:\{.*\}|None)?\s*$")

LETTERS = "أبجد"
ANSWER = r"(\d) ([أبجد]): [^،]+"
QUESTION_WITH_ALL = r"، 1 أ: .+، 2 ب: .+، 3 ج: .+، 4 د: .+ label"
DIALOG = r"^Zenvara dialog"


class Missing(Exception):
    pass


class OrcaSpeech:
    """The sentences Orca speaks, read from its log as it writes them."""

    def __init__(self, log):
        self.tail = subprocess.Popen(["tail", "-n", "+1", "-F", log], stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL)
        self.pending = b""
        self.said = []

    def _line(self, deadline):
        while b"\n" not in self.pending:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.tail.stdout], [], [], left)[0]:
                return None
            chunk = os.read(self.tail.stdout.fileno(), 65536)
            if not chunk:
                return None
            self.pending += chunk
        line, self.pending = self.pending.split(b"\n", 1)
        return line.decode("utf-8", "replace")

    def wait_for(self, what, pattern, timeout=STEP_TIMEOUT):
        """The next sentence that matches `pattern`; Missing when none comes."""
        wanted = re.compile(pattern)
        deadline = time.monotonic() + timeout
        while True:
            line = self._line(deadline)
            if line is None:
                raise Missing(f"Orca never said {what} (/{pattern}/) within {timeout} s")
            found = SENTENCE.search(line)
            if not found:
                continue
            sentence = found.group(1)
            self.said.append(sentence)
            if wanted.search(sentence):
                print(f"ok   {what}: {sentence}", flush=True)
                return sentence

    def close(self):
        self.tail.kill()
        self.tail.wait()


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def press_until_said(speech, name, what, pattern):
    """Presses a key that the game refuses while a help or a pause of its
    own still runs (a help, an answer), again every few seconds, until Orca
    says what it brings. A key the game took is refused when pressed again
    (each help serves once, an answer is not taken twice), so a press too
    many changes nothing."""
    deadline = time.monotonic() + STEP_TIMEOUT
    while True:
        key(name)
        try:
            return speech.wait_for(what, pattern, timeout=min(REPEAT_AFTER, deadline - time.monotonic()))
        except Missing:
            if time.monotonic() >= deadline:
                raise


def answers_in(sentence):
    return re.findall(ANSWER, sentence)


def dialog_message(speech, what, message, buttons):
    """A dialog: its title, then its message and buttons (in the same
    sentence or the next), then its first button."""
    told = message + r".*، " + " أو ".join(buttons) + r"\.?$"
    if not re.search(told, speech.wait_for(what, DIALOG)):
        speech.wait_for(what + ": its message and buttons", "^" + told)
    speech.wait_for(what + ": its first button", "^" + buttons[0] + " push button")


def play(speech, program, options):
    speech.wait_for("that it runs", r"Screen reader on|قارئ الشاشة")
    game = subprocess.Popen([program] + options, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        speech.wait_for("the first question and its four answers with their keys", QUESTION_WITH_ALL)

        key("F1")
        speech.wait_for("the information dialog", r"^معلومات عن البرنامج dialog")
        speech.wait_for("the information dialog's first button", r"^التالي push button")
        speech.wait_for("the information dialog's first page", r"مع أصدق تمنياتي")
        key("Return")
        speech.wait_for("the information dialog's second page", r"^ابذل كل جهدك")
        key("Return")
        speech.wait_for("the information dialog's third page", r"ملاحظات عن البرنامج")
        key("alt+F4")
        speech.wait_for("the question again back on the board", QUESTION_WITH_ALL)

        left = press_until_said(
            speech, "F2", "the question with the two answers the fifty-fifty left",
            r"^(?!.*، \d [أبجد]: .*، \d [أبجد]: .*، \d [أبجد]: ).*، \d [أبجد]: .*، \d [أبجد]: .* label")
        keys = [number for number, _ in answers_in(left)]
        press_until_said(speech, "F3", "the friend's words", r"^(?!.*\d [أبجد]: )(?!هل هذه).+ label")
        press_until_said(speech, "F4", "the audience's shares", r"^رأي الجمهور، أ: \d+%.*، د: \d+% chart")
        press_until_said(speech, keys[0], "the final-answer prompt", r"^هل هذه إجابتك النهائية؟ label")
        key("Return")
        verdict = speech.wait_for("the verdict", r"^إجابة (صحيحة|خاطئة) label")
        if "صحيحة" in verdict:
            speech.wait_for("the prize won", r"^100 جنيه label|^مائة جنيه label")
            speech.wait_for("the second question and its answers", QUESTION_WITH_ALL)
            key("F5")  # a second press would reach the dialog, which ignores it
            dialog_message(speech, "the walk-away question", r"هل تريد الخروج من البرنامج و تكتفي بمبلغ مائة جنيه",
                           ["نعم", "لا"])
            key("Return")
            dialog_message(speech, "the notice of the amount won", "مائة جنيه", ["موافق"])
        else:
            dialog_message(speech, "the notice of the amount won", "لا شيء", ["موافق"])
        key("Return")
        dialog_message(speech, "the new-game question", "هل تبدأ من جديد ؟", ["نعم", "لا"])
        key("Return")
        speech.wait_for("the new game's first question", QUESTION_WITH_ALL)

        key("ctrl+q")
        dialog_message(speech, "the exit question", "هل تريد فعلا الخروج من البرنامج ؟", ["نعم", "لا"])
        key("Return")
        game.wait(timeout=STEP_TIMEOUT)
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()


def main():
    speech = OrcaSpeech(sys.argv[1])
    status = 0
    try:
        play(speech, sys.argv[2], sys.argv[3:])
    except (Missing, subprocess.TimeoutExpired) as failure:
        print(f"FAIL: {failure}")
        status = 1
    finally:
        speech.close()
    print("--- what Orca said")
    print("\n".join(speech.said))
    return status


if __name__ == "__main__":
    sys.exit(main())
