// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zenvara {

struct GameState;
class Random;

// What the friend on the line says, as drawn: who answers, the answer he
// names and the wording.
struct FriendAnswer {
    int friendNumber = 0; // 1 John, 2 Martin, 3 Julie, 4 Mary
    QString pick;         // the answer named, "1" to "4"
    bool pickIsCorrect = false;
    int tone = 0;            // 0 to 3 with the correct answer, 0 to 2 with a wrong one
    int z = 0, k = 0, w = 0; // the draws that choose between two wordings; 0 when not drawn
};

// The friend's photo in the picture store.
QString friendPhoto(int friendNumber);

// The call once the friend has picked up, for the question on the board
// (levels 1 to 15): the friend, whether he knows (his sureness at the
// level), his second chance when he does not, a random offered answer
// otherwise, and the tone of his words. The draws come in this order.
FriendAnswer drawFriendAnswer(const GameState& state, Random& random);

// The friend's words; `line` is the friend-call line of the answer he names.
QString friendWords(const FriendAnswer& answer, const QString& line);

} // namespace zenvara
