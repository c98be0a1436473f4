// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameAccess.h"
#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <QFile>
#include <QTest>

using namespace zenvara;
using namespace zenvara::test;

// The exit command ends the program from inside any wait: the state file is
// written, and nothing of the interrupted game runs afterwards.
class ExitGameTest : public QObject {
    Q_OBJECT
private slots:
    void exitFromInsideAWait_data();
    void exitFromInsideAWait();
    void declinedExitChangesNothing();
    void declinedExitDuringTheFlashLetsTheGameEnd_data();
    void declinedExitDuringTheFlashLetsTheGameEnd();
    void declinedNewGameEndsAfterWritingTheStateFile();
};

void ExitGameTest::exitFromInsideAWait_data() {
    // Each row carries a keyword that the test's player matches against the state of the board to
    // find its moment.
    QTest::addColumn<QString>("moment");
    QTest::newRow("during the confirmation prompt") << "prompt";
    QTest::newRow("during the prize announcement pause") << "announcement";
    QTest::newRow("during the opening jingle") << "opening";
    QTest::newRow("during the flash") << "flash";
}

void ExitGameTest::exitFromInsideAWait() {
    QFETCH(QString, moment);
    GameFixture f;
    ScriptedPlayer player(f);
    // The flash row answers question 3 wrongly so that the flash timer runs at the level the
    // player watches; the other rows keep winning.
    player.onQuestion = [&](int level) {
        return moment == QLatin1String("flash") && level == 3 ? ScriptedPlayer::Move::Wrong
                                                              : ScriptedPlayer::Move::Correct;
    };
    bool exited = false;
    int changesAfterEnd = 0;
    int soundsAtExit = -1;
    GameState atExit;
    // Counts board changes signalled once the platform has ended, which would mean that the
    // interrupted game was still running.
    QObject::connect(&f.board, &BoardModel::changed, [&] { changesAfterEnd += f.platform.ended() ? 1 : 0; });
    f.platform.setPlayer([&] {
        // Three of the moments are awaited at question 3, so that exit interrupts a game well
        // under way. The opening row is told apart by level 0, before any question.
        const bool now =
            !exited && f.state.Level == 3 &&
            ((moment == QLatin1String("prompt") && f[Control::Imayes].visible) ||
             (moment == QLatin1String("announcement") && f[Control::LblQuestion].fontSize == 24) ||
             (moment == QLatin1String("flash") && f.platform.timerRunning(Timer::Tmr003)));
        const bool opening = !exited && moment == QLatin1String("opening") && f.state.Level == 0;
        if (now || opening) {
            // Set before the click, because the exit dialog is answered through later calls of
            // this same player while the moment's condition may still hold. Without the flag, exit
            // would be clicked again.
            exited = true;
            player.exitAnswer = true;
            f.game->click(Control::mexit);
            return true;
        }
        // The word looked for is part of the exit question. The sound count and a copy of the
        // state are taken just before the player answers, and a later call replaces them, so they
        // show the game as it stood at Yes.
        if (f[Control::FrmMsgbox].visible && f[Control::Lblmsg].text.contains(QStringLiteral("فعلا"))) {
            soundsAtExit = int(f.platform.sounds.size());
            atExit = f.state;
        }
        return player();
    });
    f.game->Load();

    QVERIFY(exited);
    QVERIFY(f.platform.ended());
    QVERIFY(TestAccess<Game>::programEnded(*f.game));
    QVERIFY(QFile::exists(f.state.DataPath));
    // After Yes only the request that stops the sound, then nothing.
    QCOMPARE(f.platform.sounds.size(), soundsAtExit + 1);
    QCOMPARE(f.platform.sounds.last().number, 0);
    QCOMPARE(f.state.SoundPath, f.folder.path() + u'/');
    // Had the game resumed after Yes, the level, the chosen answer or the flash count could have
    // moved on from the copy.
    QCOMPARE(f.state.Level, atExit.Level);
    QCOMPARE(f.state.ChosenAnswer, atExit.ChosenAnswer);
    QCOMPARE(f.state.FlashCount, atExit.FlashCount);
    QCOMPARE(changesAfterEnd, 0);
}

void ExitGameTest::declinedExitChangesNothing() {
    GameFixture f;
    ScriptedPlayer player(f);
    player.exitAnswer = false;
    // Question 1 is won and question 2 lost, so a final level of 2 proves that play continued
    // after the declined exit.
    player.onQuestion = [](int level) {
        return level < 2 ? ScriptedPlayer::Move::Correct : ScriptedPlayer::Move::Wrong;
    };
    bool asked = false;
    f.platform.setPlayer([&] {
        if (!asked && f.state.QuestionActive == 1) {
            asked = true;
            f.game->click(Control::mexit);
            return true;
        }
        return player();
    });
    f.game->Load();
    QCOMPARE(player.dialogTexts.first(), QStringLiteral("هل تريد فعلا الخروج من البرنامج ؟"));
    QCOMPARE(f.state.Level, qint16(2)); // the game went on after No
}

// The flash's timer keeps ticking under a modal dialog; however long the
// dialog stays up, the flash stops after its 14 changes and the game goes on
// to its end.
void ExitGameTest::declinedExitDuringTheFlashLetsTheGameEnd_data() {
    // Virtual milliseconds for which the exit dialog stays unanswered.
    QTest::addColumn<qint64>("heldMs");
    QTest::newRow("answered within one flash step") << qint64(100);
    QTest::newRow("held for 3 s") << qint64(3000);
    QTest::newRow("held for 10 minutes") << qint64(600000);
}

void ExitGameTest::declinedExitDuringTheFlashLetsTheGameEnd() {
    QFETCH(qint64, heldMs);
    GameFixture f;
    ScriptedPlayer player(f);
    player.exitAnswer = false;
    player.onQuestion = [](int level) {
        return level < 2 ? ScriptedPlayer::Move::Correct : ScriptedPlayer::Move::Wrong;
    };
    // The limit grows with the time held, so the 10 minute row gets 660000 ms and still has a
    // minute for the rest of the game.
    f.platform.setTimeLimit(heldMs + 60000);
    qint64 openedAt = -1;
    f.platform.setPlayer([&] {
        // The -1 marks that exit has not been clicked yet; virtual time starts at 0, so 0 could
        // not serve.
        if (openedAt < 0 && f.platform.timerRunning(Timer::Tmr003)) {
            openedAt = f.platform.now();
            f.game->click(Control::mexit);
            return true;
        }
        // Returning false leaves the dialog open while virtual time passes. Opened at 20000 and
        // held for 3000, it is answered with No from 23000 on.
        if (f.platform.now() < openedAt + heldMs && f[Control::FrmMsgbox].visible)
            return false;
        return player();
    });
    f.game->Load();

    QVERIFY(f.platform.ended());
    // The counter ends one past the 14 changes, even when the dialog outlasted the flash many
    // times over.
    QCOMPARE(f.state.FlashCount, qint16(15));
    QVERIFY(!f.platform.timerRunning(Timer::Tmr003));
    // The order matters: the declined exit comes first, then the usual end of a lost game, with
    // nothing won because question 2 lies below the first guaranteed step.
    QCOMPARE(player.dialogTexts,
             (QStringList{QStringLiteral("هل تريد فعلا الخروج من البرنامج ؟"), QStringLiteral(" لا شيء  "),
                          QStringLiteral(" هل تبدأ من جديد ؟ ")}));
}

void ExitGameTest::declinedNewGameEndsAfterWritingTheStateFile() {
    GameFixture f;
    ScriptedPlayer player(f);
    player.onQuestion = [](int) { return ScriptedPlayer::Move::Wrong; };
    f.platform.setPlayer(std::ref(player));
    f.game->Load();
    QVERIFY(f.platform.ended());
    QFile file(f.state.DataPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is opened without the Text flag, so the CR LF pairs arrive unconverted and can be
    // counted.
    QCOMPARE(file.readAll().count("\r\n"), 45);
    for (const Control window : {Control::FrmBoard2, Control::FrmMsgbox, Control::Form1})
        QVERIFY(!f[window].visible);
}

QTEST_GUILESS_MAIN(ExitGameTest)
#include "tst_exitgame.moc"
