// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/questions/AccountName.h"
#include "game/questions/BankSource.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

using namespace zenvara;
using namespace zenvara::test;

// Whole games on the virtual platform with banks read from bank files.
class BankGamesTest : public QObject {
    Q_OBJECT
private slots:
    void eachQuestionOfALevelOnceBeforeAnyRepeats();
    void badBankEndsTheProgramWritingNothing();
};

namespace {

// A bank file of `perLevel` questions for each level, named after `name`;
// the correct answer moves through the four positions.
QString writeBank(const QString& folder, const QString& name, int perLevel) {
    QByteArray text = "level,question,answer 1,answer 2,answer 3,answer 4,correct answer\n";
    for (int level = 1; level <= LevelCount; ++level)
        for (int k = 1; k <= perLevel; ++k)
            text += QStringLiteral("%1,\" %2: level %1, question %3 \",right,wrong 1,wrong 2,wrong 3,1\n")
                        .arg(level)
                        .arg(name)
                        .arg(k)
                        .toUtf8();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return path;
}

// Plays `games` winning games in one run of the program whose folder is
// `folder`, then declines another and so leaves through the exit, which saves
// the state. Returns, per game, the question shown at each level. In the
// banks written here the correct answer always reads "right".
QList<QStringList> playRun(const QString& folder, QuestionSource questions, int games, QString* dataPath) {
    const bool writtenBank = !questions.stateName.isEmpty();
    GameFixture f(std::move(questions));
    f.platform.folder = folder;
    ScriptedPlayer player(f);
    player.playAgain = QList<bool>(games - 1, true);
    QList<QStringList> shown;
    int lastLevel = 0;
    f.platform.setPlayer([&] {
        const GameState& s = f.state;
        if (s.QuestionActive == 1 && s.Level != lastLevel) {
            if (s.Level == 1)
                shown.append(QStringList());
            shown.last().append(f[Control::LblQuestion].text);
            // The correct answer's position holds the answer written as correct.
            const QString* answers[] = {&s.AnswerA, &s.AnswerB, &s.AnswerC, &s.AnswerD};
            if (writtenBank && *answers[s.CorrectAnswer.toInt() - 1] != QStringLiteral("right"))
                throw std::logic_error("the correct position does not hold the correct answer");
            lastLevel = s.Level;
        }
        return player();
    });
    f.game->Load();
    *dataPath = f.state.DataPath;
    return f.platform.ended() ? shown : QList<QStringList>();
}

} // namespace

// Over three games each of a level's three questions comes once, in an order
// kept across a restart of the program, and a run on another bank in between
// leaves that rotation alone.
void BankGamesTest::eachQuestionOfALevelOnceBeforeAnyRepeats() {
    QTemporaryDir folder;
    const QString three = writeBank(folder.path(), QStringLiteral("three"), 3);
    const QString other = writeBank(folder.path(), QStringLiteral("other"), 2);
    QVERIFY(!three.isEmpty() && !other.isEmpty());

    QString threeState, otherState, builtInState;
    QList<QStringList> games = playRun(folder.path(), bankFileSource(three), 2, &threeState);
    QCOMPARE(playRun(folder.path(), bankFileSource(other), 1, &otherState).size(), 1);
    QCOMPARE(playRun(folder.path(), QuestionSource(), 1, &builtInState).size(), 1);
    games += playRun(folder.path(), bankFileSource(three), 2, &threeState);
    QCOMPARE(games.size(), 4);

    for (int level = 1; level <= LevelCount; ++level) {
        QSet<QString> firstThree;
        for (int game = 0; game < 3; ++game) {
            QVERIFY(games[game][level - 1].contains(QStringLiteral("three: level %1,").arg(level)));
            firstThree.insert(games[game][level - 1]);
        }
        QCOMPARE(firstThree.size(), 3);
        QCOMPARE(games[3][level - 1], games[0][level - 1]);
    }

    // One state file per bank, beside the built-in bank's, which keeps its name.
    test::VirtualPlatform platform;
    const QString account = safeFileNamePart(accountName(platform, systemAccountSources()));
    QCOMPARE(QFileInfo(builtInState).fileName(), account + QStringLiteral("&Mr_Dorvik.txt"));
    QCOMPARE(QFileInfo(threeState).fileName(),
             account + u'&' + bankStateName(three) + QStringLiteral("&Mr_Dorvik.txt"));
    QCOMPARE(QFileInfo(otherState).fileName(),
             account + u'&' + bankStateName(other) + QStringLiteral("&Mr_Dorvik.txt"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 5);
    QFile file(threeState);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count("\r\n"), 3 * LevelCount + 30);
}

void BankGamesTest::badBankEndsTheProgramWritingNothing() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("bad.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "level,question,answer 1,answer 2,answer 3,answer 4,correct answer\n1,q,a,b,c,d,1\n2,q,a,b,c,d,7\n");
    file.close();

    GameFixture f(bankFileSource(path));
    f.platform.folder = folder.path();
    f.game->Load();
    QVERIFY(f.platform.ended());
    QCOMPARE(f.platform.messageBoxes.size(), 1);
    const VirtualPlatform::MessageBox& box = f.platform.messageBoxes[0];
    QCOMPARE(box.caption, QStringLiteral("خطأ"));
    QCOMPARE(box.style, 16);
    // The first problem, in both languages, with its place.
    QVERIFY2(box.text.contains(QStringLiteral("السطر 3، العمود 7 (G)")), qPrintable(box.text));
    QVERIFY2(
        box.text.contains(QStringLiteral("line 3, column 7 (G): the correct answer is a number from 1 to 4")),
        qPrintable(box.text));
    QVERIFY(box.text.contains(QStringLiteral("bad.csv")));
    QVERIFY(f.platform.sounds.isEmpty());
    QCOMPARE(f.state.QuestionCount, qint16(0));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("bad.csv")});
}

QTEST_GUILESS_MAIN(BankGamesTest)
#include "tst_bankgames.moc"
