// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zenvara {

struct GameState;
class Platform;

// A question record is text: two level digits, a body holding exactly six '#'
// (other characters between them are ignored), then the answer-order flag
// ('s' shuffles the answers, 'n' keeps them), a tag letter and a two-digit
// answer code naming a row and a column of the answer grid. The last four
// characters are addressed from the end, so the body may have any length.
// The tag is one of seven lower-case letters; it is checked, never read.

// The number (1 to QuestionCount) of the first record that breaks the
// grammar, 0 when every record passes. Each record goes through five tests in
// order: level digits, six '#', flag, tag, listed code; the first failure
// ends the check.
int firstInvalidRecord(const GameState& state);

// Checks every record. At the first bad one it shows the record error in the
// standard message box, keeps the box's result in MsgResult and returns
// false; the caller then ends the program before any game.
bool Validate_Records(GameState& state, Platform& platform);

// The level named by the record's first two characters, 0 when they are not
// two digits.
int recordLevel(const QString& record);

// Whether a valid record asks for its answers in a new random order.
bool shufflesAnswers(const QString& record);

// The answer position "1" to "4" that a valid record's code names in the
// answer grid; empty when the cell holds a filler letter.
QString decodeCorrectAnswer(const GameState& state, const QString& record);

// A valid record for a question of `level` (1 to 15) whose correct answer is
// stored answer `position` (1 to 4): the level's digits, six '#', the flag
// ('s' when `shuffle`), a tag and a listed code that decodes to `position`.
// `variant` picks among the tags and among the codes naming that position, so
// that a bank's records vary. Empty when no listed code names the position.
QString makeRecord(const GameState& state, int level, bool shuffle, int position, int variant);

} // namespace zenvara
