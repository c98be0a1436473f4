// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <QFile>
#include <QTest>

using namespace zenvara;
using namespace zenvara::test;

using Move = ScriptedPlayer::Move;

namespace {

using Timeline = QList<QPair<qint64, int>>;

// The sounds of a game won by a player who answers at once, with the virtual
// time of each request: every pause of the game loop shows in the gaps. Sound
// can only be switched off from the menu during the opening jingle, so a game
// without sound starts once that jingle's pause has run.
Timeline expectedWinningTimeline(bool soundOn) {
    Timeline expected;
    qint64 t = 0;
    // With sound off a request still reaches the platform, but its number is 112 whatever was
    // asked for.
    const auto request = [&](int number) { expected.append({t, soundOn ? number : 112}); };
    if (soundOn)
        request(106);
    // The opening pause runs in both cases. The request at time 0 is expected with sound on; with
    // sound off the test discards it.
    t += 6400;
    for (int level = 1; level <= 15; ++level) {
        // From question 2 on, sound adds a request and a pause of 3700 before the question.
        // Question 1 is requested at 6400 and its answer ends at 6400 + 820 + 3500 = 10720, so
        // question 2 follows at 14420.
        if (level > 1 && soundOn) {
            request(109);
            t += 3700;
        }
        request(107);
        // Questions 10 to 15 have one more sound and its pause of 2600 between the question and
        // the judged answer.
        if (soundOn && level > 9) {
            request(102);
            t += 2600;
        }
        request(soundOn ? 105 : 112);
        if (soundOn)
            t += 820;
        // These two pauses do not depend on sound. Without sound they are the whole distance
        // between questions: 6400, 9900, 13400 and so on.
        t += 1500 + 2000;
    }
    // Without sound the fifteen questions end at 6400 + 15 * 3500 = 58900, and both closing
    // requests carry that time.
    if (!soundOn) {
        expected.append({t, 112}); // the No button
        expected.append({t, 112}); // before the program ends
    }
    return expected;
}

// Reduces the platform's log to the same pairs as the expected list, so that a failed comparison
// names the first request that differs.
Timeline timeline(const VirtualPlatform& platform) {
    Timeline actual;
    for (const auto& sound : platform.sounds)
        actual.append({sound.at, sound.number});
    return actual;
}

} // namespace

class GameFlowTest : public QObject {
    Q_OBJECT
private slots:
    void wonGame_data();
    void wonGame();
    void wrongAnswerPaysTheGuaranteedStep_data();
    void wrongAnswerPaysTheGuaranteedStep();
    void walkAwayPaysTheLastStepWon_data();
    void walkAwayPaysTheLastStepWon();
    void newGameAfterWinStartsAfresh();
    void flashMakesFourteenChangesEndingGreen();
    void walkAwayLabelOnlyFromQuestionTwo();
};

void GameFlowTest::wonGame_data() {
    QTest::addColumn<bool>("soundOn");
    QTest::addColumn<bool>("confirmOn");
    QTest::newRow("sound on, confirmation on") << true << true;
    QTest::newRow("sound on, confirmation off") << true << false;
    QTest::newRow("sound off, confirmation on") << false << true;
    QTest::newRow("sound off, confirmation off") << false << false;
}

void GameFlowTest::wonGame() {
    QFETCH(bool, soundOn);
    QFETCH(bool, confirmOn);
    GameFixture f;
    ScriptedPlayer player(f);
    // Keyed by level, so repeated calls during one question keep a single entry and the size tells
    // how many questions were seen.
    QMap<int, double> questionFonts;
    QStringList announcements;
    bool switched = false;
    f.platform.setPlayer([&] {
        if (!switched) {
            // The options are chosen from the menus before the first question.
            switched = true;
            if (!soundOn)
                f.game->click(Control::msoff);
            if (!confirmOn)
                f.game->click(Control::mconoff);
            // Drops what was requested up to now, the opening jingle included, so that the log
            // begins where the silent timeline does.
            if (!soundOn)
                f.platform.sounds.clear();
            return true;
        }
        // Sampled while no answer has been chosen, since the same label later shows the prize in a
        // larger font.
        if (f.state.QuestionActive == 1 && f.state.ChosenAnswer == 0 && f.board[Control::LblQuestion].visible)
            questionFonts.insert(f.state.Level, f.board[Control::LblQuestion].fontSize);
        // Size 24 marks a prize announcement. The player can be called several times during one,
        // so a text equal to the last one is not added again.
        if (f.board[Control::LblQuestion].fontSize == 24 &&
            (announcements.isEmpty() || announcements.last() != f.board[Control::LblQuestion].text))
            announcements.append(f.board[Control::LblQuestion].text);
        return player();
    });
    f.game->Load();

    QVERIFY(f.platform.ended());
    // The expected times depend on sound alone: a player who confirms at once adds no virtual
    // time, so both confirmation rows must give the same timeline.
    QCOMPARE(timeline(f.platform), expectedWinningTimeline(soundOn));
    QCOMPARE(questionFonts.size(), 15);
    QCOMPARE(questionFonts[1], 0.0); // the board's default 8.25 pt until the first announcement
    QCOMPARE(questionFonts[2], 10.0);
    QCOMPARE(questionFonts[15], 10.0);
    QCOMPARE(announcements.size(), 15);
    QCOMPARE(announcements.first(), QStringLiteral(" *  مائة جنيه  *"));
    QCOMPARE(announcements.last(), QStringLiteral(" *  مـلـيــون جنيه  *"));
    QCOMPARE(player.dialogTexts, QStringList{QStringLiteral("تبدأ مرة أخري")});
    QCOMPARE(player.dialogCaptions, QStringList{QStringLiteral("Zenvara")});
    // Winning question 15 moves the level one past the last question.
    QCOMPARE(f.state.Level, qint16(16));
    QVERIFY(QFile::exists(f.state.DataPath));
}

void GameFlowTest::wrongAnswerPaysTheGuaranteedStep_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("winnings");
    const QString nothing = QStringLiteral("لا شيء");
    const QString thousand = QStringLiteral("الف جنيه");
    const QString thirtyTwo = QStringLiteral("32 الف جنيه");
    // Indexed by level - 1. Losing at question 5 pays nothing, but losing at question 6 pays the
    // thousand secured by question 5; in the same way question 11 is the first to pay 32 thousand.
    const QString expected[] = {nothing,   nothing,   nothing,   nothing,   nothing,
                                thousand,  thousand,  thousand,  thousand,  thousand,
                                thirtyTwo, thirtyTwo, thirtyTwo, thirtyTwo, thirtyTwo};
    for (int level = 1; level <= 15; ++level)
        QTest::addRow("question %d", level) << level << expected[level - 1];
}

void GameFlowTest::wrongAnswerPaysTheGuaranteedStep() {
    QFETCH(int, level);
    QFETCH(QString, winnings);
    GameFixture f;
    ScriptedPlayer player(f);
    // For level 6 this gives five correct answers and then a wrong one.
    player.onQuestion = [&](int at) { return at < level ? Move::Correct : Move::Wrong; };
    // Passed by reference so that the dialogs are recorded in the object the test reads
    // afterwards, not in a copy.
    f.platform.setPlayer(std::ref(player));
    f.game->Load();

    // A wrong answer leaves the level at the question that was lost.
    QCOMPARE(f.state.Level, qint16(level));
    QCOMPARE(f.state.Winnings, winnings);
    QCOMPARE(player.dialogTexts,
             (QStringList{u' ' + winnings + QStringLiteral("  "), QStringLiteral(" هل تبدأ من جديد ؟ ")}));
    QCOMPARE(player.dialogCaptions, (QStringList{QStringLiteral(" Zenvara "), QStringLiteral(" Zenvara ")}));
    QVERIFY(f.platform.ended());
    QVERIFY(QFile::exists(f.state.DataPath));
}

void GameFlowTest::walkAwayPaysTheLastStepWon_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("winnings");
    // Walking away at question 2 pays for question 1, and at question 11 for question 10: the step
    // last won, not a guaranteed one. The amounts are compared letter by letter with the program's
    // own text.
    QTest::newRow("question 2") << 2 << QStringLiteral("مائة جنيه");
    QTest::newRow("question 11") << 11 << QStringLiteral("32000 حنيه");
    QTest::newRow("question 15") << 15 << QStringLiteral("500000 جنيه");
}

void GameFlowTest::walkAwayPaysTheLastStepWon() {
    QFETCH(int, level);
    QFETCH(QString, winnings);
    GameFixture f;
    ScriptedPlayer player(f);
    player.onQuestion = [&](int at) { return at < level ? Move::Correct : Move::WalkAway; };
    QString correctPanelAtNotice;
    f.platform.setPlayer([&] {
        // The panel is read while the message box with its OK button is up, because the end of the
        // game may change the board before the final checks.
        if (f.board[Control::CmdOK].visible && f.board[Control::FrmMsgbox].visible) {
            const Control panel = answerPanel(f.state.CorrectAnswer.toInt());
            correctPanelAtNotice = f.board[panel].picture;
        }
        return player();
    });
    f.game->Load();

    QCOMPARE(f.state.WalkedAway, qint16(1));
    QCOMPARE(f.state.Winnings, winnings);
    // Confirming the walk-away, the amount, and the offer of a new game.
    QCOMPARE(player.dialogTexts.size(), 3);
    QCOMPARE(player.dialogTexts[0], QStringLiteral("هل  تريد الخروج من البرنامج ") + u'\n' +
                                        QStringLiteral(" و تكتفي بمبلغ  ") + u'\n' + winnings);
    QCOMPARE(player.dialogTexts[1], u' ' + winnings + QStringLiteral("  "));
    // The correct answer is shown in green before the amount is announced.
    QVERIFY(correctPanelAtNotice.endsWith(u'g'));
}

void GameFlowTest::newGameAfterWinStartsAfresh() {
    GameFixture f;
    ScriptedPlayer player(f);
    // One Yes for the offer after the first win; with the list used up, the second offer is
    // declined and the program ends.
    player.playAgain = {true};
    bool won = false;
    bool checkedSecondGame = false;
    f.platform.setPlayer([&] {
        // Level 1 with an active question also occurs in the first game, so won has to be set
        // before this counts as the second one.
        if (won && f.state.Level == 1 && f.state.QuestionActive == 1 && !checkedSecondGame) {
            {
                checkedSecondGame = true;
                // The check macros leave by a plain return when they fail, which a player
                // returning bool cannot do. The inner lambda returns nothing and makes room for
                // that; the failure is still recorded.
                [&] {
                    QCOMPARE(f.state.FiftyUsed + f.state.FriendUsed + f.state.PollUsed, 0);
                    QCOMPARE(f.board[Control::Imamo15].picture, QStringLiteral("Imamo(15)"));
                    // Not 0 as in a first game: the size set after the first game's announcements
                    // stays.
                    QCOMPARE(f.board[Control::LblQuestion].fontSize, 10.0);
                    QVERIFY(f.board[Control::FrmBoard2].visible);
                    QVERIFY(!f.board[Control::Form1].visible);
                }();
            }
        }
        // Level 16 is reached by winning alone, so this message box is the offer of another game.
        // The board is hidden behind Form1 then, and the top step shows its other picture.
        if (f.board[Control::FrmMsgbox].visible && f.state.Level == 16) {
            won = true;
            [&] {
                QVERIFY(f.board[Control::Form1].visible);
                QVERIFY(!f.board[Control::FrmBoard2].visible);
                QCOMPARE(f.board[Control::Imamo15].picture, QStringLiteral("Imamos(15)"));
            }();
        }
        return player();
    });
    f.game->Load();
    // Without this the test would pass even if the second game had not been reached and its checks
    // had not run.
    QVERIFY(checkedSecondGame);
    QCOMPARE(player.dialogTexts,
             (QStringList{QStringLiteral("تبدأ مرة أخري"), QStringLiteral("تبدأ مرة أخري")}));
}

void GameFlowTest::flashMakesFourteenChangesEndingGreen() {
    GameFixture f;
    ScriptedPlayer player(f);
    player.onQuestion = [](int) { return Move::Wrong; };
    QStringList pictures;
    // A starting value only; the player sets the real panel before any flash begins.
    Control correctPanel = Control::Imaansa;
    QObject::connect(&f.board, &BoardModel::changed, [&](Control control) {
        // The timer condition leaves out changes to the panel made before the flash or after it.
        if (f.platform.timerRunning(Timer::Tmr003) && control == correctPanel)
            pictures.append(f.board[control].picture);
    });
    f.platform.setPlayer([&] {
        // Renewed on every call, so the panel is known before the wrong answer starts the flash.
        correctPanel = answerPanel(f.state.CorrectAnswer.toInt());
        return player();
    });
    f.game->Load();

    // Checked first, as a failure returns here and the loop cannot index past the end.
    QCOMPARE(pictures.size(), 14);
    // Odd changes show the b picture and even ones the g picture, so the fourteenth, being even,
    // leaves the panel green.
    for (int tick = 1; tick <= 14; ++tick)
        QCOMPARE(pictures[tick - 1], controlName(correctPanel) + (tick % 2 == 1 ? u'b' : u'g'));
}

void GameFlowTest::walkAwayLabelOnlyFromQuestionTwo() {
    GameFixture f;
    ScriptedPlayer player(f);
    // Three questions won and the fourth lost give four samples, one for each question reached.
    player.onQuestion = [](int level) { return level < 4 ? Move::Correct : Move::Wrong; };
    QList<bool> shownAtQuestion;
    f.platform.setPlayer([&] {
        // Calls made while the confirmation prompt is up are left out, so that a question is not
        // counted twice.
        if (f.state.QuestionActive == 1 && f.state.ChosenAnswer == 0 && !f.board[Control::Imayes].visible)
            shownAtQuestion.append(f.board[Control::LblQuit].visible);
        return player();
    });
    // Checked at the moment of the signal, because a look after the game could not tell whether
    // the label was hidden before the banner changed or later.
    QObject::connect(&f.board, &BoardModel::changed, [&](Control control) {
        // Hidden the moment an answer is judged.
        if (control == Control::Imacorrect || control == Control::Imaincorrect)
            QVERIFY(!f.board[Control::LblQuit].visible);
    });
    f.game->Load();
    QCOMPARE(shownAtQuestion, (QList<bool>{false, true, true, true}));
}

QTEST_GUILESS_MAIN(GameFlowTest)
#include "tst_gameflow.moc"
