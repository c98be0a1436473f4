// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/BankTextFit.h"

#include "game/BoardDesign.h"
#include "game/BoardModel.h"
#include "ui/controls/LabelFit.h"

namespace zenvara {
namespace {

constexpr double QuestionPoints = 10;
constexpr double AnswerPoints = 8.25;

} // namespace

// Measures against a fresh board model filled by `designForms`, so the result depends on the
// designed label sizes and not on a game in progress. The warnings follow the order of the
// questions, the question text before its answers, and an empty list means that nothing is cut
// off.
QList<BankProblem> textsThatDoNotFit(const QList<WrittenQuestion>& questions) {
    BoardModel board;
    designForms(board);
    const ControlView& questionLabel = board[Control::LblQuestion];
    // The four answer labels have one size, and a shuffled answer may land in any of them.
    const ControlView& answerLabel = board[Control::Lbla];
    QList<BankProblem> warnings;
    for (const WrittenQuestion& q : questions) {
        if (!fitsLabel(questionLabel, q.question, QuestionPoints))
            warnings.append({q.line, q.textColumns[0],
                             QStringLiteral("السؤال أطول من أن يتسع له مكانه على اللوحة، فيُقطع ما لا يتسع."),
                             QStringLiteral("the question is too long for its place on the board; what does "
                                            "not fit is cut off.")});
        // One text that is too long does not end the check, so a question can give up to five
        // warnings. Column 0 belongs to the question, which shifts the answers by one: a = 2
        // reports `textColumns[3]` and is called answer 3.
        for (int a = 0; a < 4; ++a)
            if (!fitsLabel(answerLabel, q.answers[a], AnswerPoints))
                warnings.append(
                    {q.line, q.textColumns[a + 1],
                     QStringLiteral("الإجابة %1 أطول من أن يتسع لها مكانها على اللوحة، فيُقطع ما لا يتسع.")
                         .arg(a + 1),
                     QStringLiteral("answer %1 is too long for its place on the board; what does not "
                                    "fit is cut off.")
                         .arg(a + 1)});
    }
    return warnings;
}

} // namespace zenvara
