// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/questions/BankSource.h"

#include "game/GameState.h"
#include "game/questions/BankFile.h"
#include "game/questions/QuestionRecord.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace zenvara {

// Turns a bank file into a question source for the game. The file is read at once, and its first
// problem, if it has one, becomes the source's message with a fill that does nothing. Otherwise
// the source keeps the questions and writes them into the game state when its fill is called.
void fillBank(GameState& state, const QList<WrittenQuestion>& questions) {
    // Questions beyond the record capacity are dropped.
    const int count = int(qMin<qsizetype>(questions.size(), RecordCapacity));
    // The bank's slots count from 1 and the list from 0.
    for (int r = 1; r <= count; ++r) {
        const WrittenQuestion& q = questions[r - 1];
        state.QuestionRecords[r] = makeRecord(state, q.level, !q.keepOrder, q.correct, r);
        state.BankQuestion[r] = q.question;
        state.BankA[r] = q.answers[0];
        state.BankB[r] = q.answers[1];
        state.BankC[r] = q.answers[2];
        state.BankD[r] = q.answers[3];
    }
    state.QuestionCount = static_cast<qint16>(count);
}

QString bankStateName(const QString& path) {
    const QFileInfo info(path);
    QString base = info.completeBaseName().left(40);
    for (QChar& c : base)
        if (!(c.isLetterOrNumber() || c == u'-' || c == u'_'))
            c = u'_';
    // The canonical path is empty when the file does not exist, so the absolute path stands in.
    const QString canonical =
        info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex();
    return base + u'-' + QString::fromLatin1(hash.left(8));
}

QuestionSource bankFileSource(const QString& path, const QString& readFrom) {
    QuestionSource source;
    const BankFileContents bank = readBankFile(readFrom.isEmpty() ? path : readFrom);
    const QString name = QFileInfo(path).fileName();
    if (!bank.problems.isEmpty()) {
        const BankProblem& first = bank.problems.first();
        // One arg() call fills all three places together, so a "%2" in the file's name is not
        // taken for a placeholder.
        source.problem =
            QStringLiteral(
                "لا يمكن اللعب بملف الأسئلة «%1»:\n%2\n\nThe question file \"%1\" cannot be played:\n%3")
                .arg(name, arabicDescription(first), englishDescription(first));
        source.fill = [](GameState&) {};
        return source;
    }
    // The list is captured by value because the fill can run after `bank` is gone.
    source.fill = [questions = bank.questions](GameState& state) { fillBank(state, questions); };
    source.stateName = bankStateName(path);
    return source;
}

} // namespace zenvara
