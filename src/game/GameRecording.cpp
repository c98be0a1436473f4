// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Game.h"

#include <QCryptographicHash>

namespace zenvara {

// The bank as the results name it: its file's part of the state file's name,
// and a hash of every record and text, which changes whenever a question does.
GameStart Game::bankIdentity() const {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int i = 1; i <= s_.QuestionCount; ++i) {
        for (const QString* text : {&s_.QuestionRecords[i], &s_.BankQuestion[i], &s_.BankA[i], &s_.BankB[i],
                                    &s_.BankC[i], &s_.BankD[i]}) {
            hash.addData(text->toUtf8());
            hash.addData(QByteArrayView("\n", 1));
        }
    }
    const QString name = questions_.stateName.isEmpty() ? QStringLiteral("built-in") : questions_.stateName;
    return {name, QString::fromLatin1(hash.result().toHex().left(16))};
}

void Game::recordGameStart() {
    gameOpen_ = true;
    recorder_->gameStarted(bank_);
}

void Game::recordQuestionShown() {
    asked_ = AskedQuestion();
    asked_.level = s_.Level;
    asked_.question = s_.QuestionText;
    asked_.answers = {s_.AnswerA, s_.AnswerB, s_.AnswerC, s_.AnswerD};
    asked_.correct = s_.CorrectAnswer.toInt();
    shownAt_ = platform_.clockMs();
}

// The question is finished: answered (1 to 4) or walked away from (0).
void Game::recordAnswer(int chosen) {
    asked_.chosen = chosen;
    asked_.milliseconds = platform_.clockMs() - shownAt_;
    asked_.fiftyFifty = s_.FiftyThisQuestion == 1;
    asked_.friendCall = s_.FriendThisQuestion == 1;
    asked_.audiencePoll = s_.PollThisQuestion == 1;
    recorder_->questionAnswered(asked_);
}

void Game::recordEnd(GameEnd how, int level, const QString& amount) {
    gameOpen_ = false;
    recorder_->gameEnded(how, level, amount);
}

} // namespace zenvara
