// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/lifelines/FriendCall.h"

#include "game/AnswerControls.h"
#include "game/Pictures.h"
#include "game/lifelines/Lifelines.h"

namespace zenvara {

namespace {

// Plays the call to a friend: draws who picks up, which answer he names and how sure he sounds,
// then puts his photo and words on the board. runFriendCall() waits out the ringing,
// drawFriendAnswer() gathers the result of the draws in one FriendAnswer, and friendWords() only
// turns that into text, drawing nothing itself. The tone depends on the level and on whether the
// named answer is correct, so the pick has to be settled first. The board's input stays off from
// the start of the lifeline until the panel is up.
struct Friend {
    const char* photo;
    // When the friend does not know: a second chance of 1 in this many to
    // name the correct answer all the same; 0 for none.
    int secondChance;
};

// Indexed by friend number, which starts at 1, so entry 0 only keeps the place. The order must
// match the friend index of FriendSureness and the constant Mary.
constexpr Friend Friends[] = {{"", 0}, {"Imajohn", 0}, {"Imamartin", 2}, {"Imajulie", 3}, {"Imamary", 2}};
constexpr int Mary = 4;

QString pickFor(const GameState& state, Random& random, int friendNumber) {
    const int x = random.upTo(100);
    // The sureness works as a percentage: at 70, draws of 1 to 70 name the correct answer and 71
    // to 100 go on to the second chance.
    if (x <= state.FriendSureness[state.Level][friendNumber])
        return state.CorrectAnswer;
    // A chance of 0 is tested before the draw, so such a friend uses up no random number here.
    if (const int chance = Friends[friendNumber].secondChance; chance != 0 && random.upTo(chance) == 1)
        return state.CorrectAnswer;
    // He guesses among the answers still offered, the correct one included.
    int r = random.upTo(4);
    // Needs at least one answer still offered, or the loop would not end.
    while (state.*Answers[r].offered != 1)
        r = random.upTo(4);
    // Written as a digit like CorrectAnswer, so the two can be compared as text.
    return QString::number(r);
}

// With the correct answer: certain at the first levels, less and less sure
// higher up, and never certain at the last question.
void drawToneOfCorrectPick(FriendAnswer& answer, int level, Random& random) {
    // The blocks below overwrite one another: levels 1 to 5 keep this 3, levels 6 to 10 keep the
    // draw of 0 to 3, and higher levels draw once more.
    answer.tone = 3;
    if (level > 5)
        answer.tone = random.below(4);
    if (level == 15)
        answer.tone = random.below(2);
    // At levels 11 to 14 the tone is 0 or 1, with a small chance of 3. Since v runs from 0 to 98,
    // values 94 to 98 do it for every friend, and 89 to 98 for Mary.
    if (level > 10 && level != 15) {
        answer.tone = random.below(2);
        const int v = random.below(99);
        if (v > 93)
            answer.tone = 3;
        if (v > 88 && answer.friendNumber == Mary)
            answer.tone = 3;
    }
    if (answer.tone == 1)
        answer.z = random.below(2);
}

// With a wrong answer the friend never sounds certain.
void drawToneOfWrongPick(FriendAnswer& answer, int level, Random& random) {
    answer.tone = random.below(3);
    answer.k = random.below(2);
    // From level 10 a tone of 1 or 2 is drawn again as 0 or 1, so tone 2 disappears and the chance
    // of tone 0 rises from 1/3 to 2/3.
    if (answer.tone != 0 && level > 9)
        answer.tone = random.below(2);
    // Tested after the redraw above, because only the final tone decides whether w is needed.
    if (answer.tone == 0 && answer.k == 1)
        answer.w = random.below(2);
}

} // namespace

QString friendPhoto(int friendNumber) {
    return QString::fromLatin1(Friends[friendNumber].photo);
}

FriendAnswer drawFriendAnswer(const GameState& state, Random& random) {
    Q_ASSERT(state.Level >= 1 && state.Level <= LevelCount);
    FriendAnswer answer;
    answer.friendNumber = random.upTo(4);
    answer.pick = pickFor(state, random, answer.friendNumber);
    // Compares the answer itself, not how it was reached, so a lucky guess also gets the tones of
    // a correct pick.
    answer.pickIsCorrect = answer.pick == state.CorrectAnswer;
    if (answer.pickIsCorrect)
        drawToneOfCorrectPick(answer, state.Level, random);
    else
        drawToneOfWrongPick(answer, state.Level, random);
    return answer;
}

// A CR alone, a CR LF and an LF alone each start a new line on the label.
QString friendWords(const FriendAnswer& answer, const QString& line) {
    if (answer.pickIsCorrect) {
        switch (answer.tone) {
        case 0:
            return QStringLiteral("اجابتي غير مؤكدةولكن"
                                  "\r"
                                  "  ربما تكون هي "
                                  "\r\n\n") +
                   line;
        case 1:
            if (answer.z == 0)
                return QStringLiteral("غير متأكد "
                                      "\r"
                                      "ولكن ربما تكون الاجابة "
                                      "\n\n") +
                       line;
            return QStringLiteral("اعتقد أن الإجابة هي "
                                  "\r\n\n") +
                   line;
        case 2:
            return QStringLiteral(" أعرف هذا السؤال "
                                  "\r"
                                  "الإجابة بالتأكيد هي "
                                  "\n\n") +
                   line;
        default:
            return QStringLiteral("السؤال سهل جدا"
                                  "\r"
                                  ":الإجابة بالتأكيد هي  "
                                  "\n\n") +
                   line;
        }
    }
    switch (answer.tone) {
    case 0:
        // With tone 0 the friend names no answer, so `line` is left out of these wordings although
        // a pick was drawn.
        if (answer.k == 0)
            return QStringLiteral("آسف لا أعرف اجابة هذا السؤال"
                                  "\r"
                                  ", و لا أريد أن أخـمـن ");
        return answer.w == 1 ? QStringLiteral("لا أعرف الإجابة"
                                              " و ربنا معاك ")
                             : QStringLiteral("لا أعرف الإجابة");
    case 1:
        return QStringLiteral("غير متأكد  "
                              "\r"
                              " و لكن أظن أن الإجابة هي"
                              "\n\n") +
               line;
    default:
        return QStringLiteral("أعتقد الإجابة هي "
                              "\r\n\n") +
               line;
    }
}

void Lifelines::runFriendCall(int tuneItems) {
    // The phone rings twice (Timer1 rings again) and the friend takes his time.
    if (s_.SoundOn == 1) {
        sound_.Play_Sound(110);
        platform_.startTimer(Timer::Timer1, 2000);
        // Waits between 3000 and 5499. When a pause returns false the call ends here, before
        // anything about the friend is drawn or shown.
        if (!wait_.pause(Wait::Tmr002, 3000 + random_.below(2500)))
            return;
        if (!wait_.pause(Wait::Tmr002, 700))
            return;
        sound_.tuneCutByPathRequest();
    }

    const FriendAnswer answer = drawFriendAnswer(s_, random_);
    board_.setPicture(Control::Imapafper, friendPhoto(answer.friendNumber));
    board_.setVisible(Control::Imapafper, true);
    // The pick is "1" to "4" and selects the line for that answer. The words are set before the
    // labels are shown, so those of an earlier call do not appear.
    board_.setText(Control::Lblpafin, friendWords(answer, s_.FriendAnswerLines[answer.pick.toInt()]));
    board_.setVisible(Control::Lblpafout, true);
    board_.setVisible(Control::Lblpafin, true);

    sound_.giveTuneItemsBack(tuneItems);
    // begin() switched input off; turning it on last keeps the other lifelines from starting while
    // the call runs.
    s_.InputOn = 1;
}

void Lifelines::hideFriendPanel() {
    for (const Control control : {Control::Imapafper, Control::Lblpafout, Control::Lblpafin})
        board_.setVisible(control, false);
}

} // namespace zenvara
