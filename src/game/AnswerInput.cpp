#include "game/AnswerControls.h"
#include "game/BoardDesign.h"
#include "game/Game.h"

namespace zenvara {

// Clicks on a panel or on its label. A click while the final-answer prompt
// is up is refused: the prompt already stands for the answer clicked first,
// and a second prompt nested inside it would only hide that.
bool Game::answerTakesClick(int answer) const {
    return s_.*Answers[answer].offered != 0 && s_.QuestionActive != 0 && s_.InputOn != 0 &&
           s_.AnswerLocked != 1;
}

void Game::answerClick(int answer, bool onLabel) {
    if (!answerTakesClick(answer))
        return;
    if (s_.ConfirmOn == 1) {
        Final_Answer();
        if (unwind_ != Unwind::None || s_.ConfirmYes == 0)
            return;
    }
    if (onLabel) {
        board_.setPicture(panelOf(answer), panelOf(answer) + u's');
        board_.setForeColor(labelOf(answer), Colour::Black);
    }
    s_.ChosenAnswer = static_cast<qint16>(answer);
}

void Game::answerHover(int answer) {
    if (s_.*Answers[answer].offered == 0 || s_.InputOn == 0 || s_.HoverLock == 1)
        return;
    if (s_.AnswerLocked == 0) {
        for (int other = 1; other <= 4; ++other) {
            const bool lit = other == answer;
            board_.setPicture(panelOf(other), lit ? panelOf(other) + u's' : panelOf(other));
            board_.setForeColor(labelOf(other), lit ? Colour::Black : Colour::White);
        }
    }
    restLifelineIcons();
}

// The pointer over the board, the question frame or the question label takes
// the highlight away again.
void Game::clearAnswerHighlight(bool whiteQuitLabel, bool restConfirmIcons) {
    if (s_.AnswerLocked == 0) {
        for (int answer = 1; answer <= 4; ++answer) {
            board_.setPicture(panelOf(answer), panelOf(answer));
            board_.setForeColor(labelOf(answer), Colour::White);
        }
        if (whiteQuitLabel)
            board_.setForeColor(QStringLiteral("LblQuit"), Colour::White);
    }
    restLifelineIcons();
    if (restConfirmIcons) {
        board_.setPicture(QStringLiteral("Imano"), QStringLiteral("Imanoff"));
        board_.setPicture(QStringLiteral("Imayes"), QStringLiteral("Imayoff"));
    }
}

void Game::restLifelineIcons() {
    board_.setPicture(QStringLiteral("Ima5050"),
                      s_.FiftyUsed != 0 ? QStringLiteral("Ima5050s") : QStringLiteral("Ima5050"));
    board_.setPicture(QStringLiteral("Imapaf"),
                      s_.FriendUsed != 0 ? QStringLiteral("Imapafs") : QStringLiteral("Imapaf"));
    board_.setPicture(QStringLiteral("Imaata"),
                      s_.PollUsed != 0 ? QStringLiteral("Imaatas") : QStringLiteral("Imaata"));
}

void Game::Final_Answer() {
    s_.ConfirmYes = 0;
    s_.AnswerLocked = 1;
    if (s_.FriendThisQuestion == 1)
        hideFriendPanel();
    if (s_.PollThisQuestion == 1)
        hidePollChart();
    board_.setPicture(QStringLiteral("Imafa"), QStringLiteral("Imafinanson"));
    for (const char* control : {"Imafa", "Imayes", "Imano"})
        board_.setVisible(QString::fromLatin1(control), true);
    s_.ConfirmDone = 0;
    if (!waitFor([&] { return s_.ConfirmDone == 1; }))
        return;
    if (s_.FriendThisQuestion == 1) {
        for (const char* control : {"Lblpafout", "Lblpafin", "Imapafper"})
            board_.setVisible(QString::fromLatin1(control), true);
    }
    if (s_.PollThisQuestion == 1)
        showPollChart();
    s_.AnswerLocked = 0;
    for (const char* control : {"Imafa", "Imayes", "Imano"})
        board_.setVisible(QString::fromLatin1(control), false);
}

// Shows the poll chart again as the poll drew it: each column with as many
// slices as its answer's votes; the percentage labels keep their texts.
void Game::showPollChart() {
    const char* columns[] = {"Lblcola", "Lblcolb", "Lblcolc", "Lblcold"};
    for (int i = 0; i < 4; ++i)
        board_.setCount(QString::fromLatin1(columns[i]), static_cast<int>(s_.PollVotes[i + 1]));
    for (int i = 0; i < 4; ++i)
        board_.setVisible(BoardModel::indexed(QStringLiteral("Lblg"), i), true);
    board_.setVisible(QStringLiteral("Imagraph"), true);
}

} // namespace zenvara
