// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <QTest>

using namespace zenvara;
using namespace zenvara::test;

class AnswerInputTest : public QObject {
    Q_OBJECT
private slots:
    void hoverGuards_data();
    void hoverGuards();
    void clickGuards_data();
    void clickGuards();
    void confirmationNoThenYes();
    void promptHidesAndRestoresFriendPanelAndPollChart();
    void confirmationMenuSwitchesTheOption();
};

namespace {

// A question on the board with answer A highlighted, the fifty-fifty icon
// lit, the walk-away label red and the Yes icon lit.
void putHighlightedQuestion(GameFixture& f) {
    // Sets only the fields the tests here look at; the rest stays as GameFixture leaves it.
    // Callers change single fields afterwards, since this would overwrite InputOn and the answer
    // flags.
    f.state.QuestionActive = 1;
    f.state.InputOn = 1;
    // The correct answer is the third, so a click on B, the second, shows that taking an answer
    // does not depend on its being right.
    f.state.CorrectAnswer = QStringLiteral("3");
    f.state.AnswerAOn = f.state.AnswerBOn = f.state.AnswerCOn = f.state.AnswerDOn = 1;
    f.board.setPicture(Control::Imaansa, QStringLiteral("Imaansas"));
    f.board.setForeColor(Control::Lbla, Colour::Black);
    f.board.setPicture(Control::Ima5050, QStringLiteral("Ima5050h"));
    f.board.setForeColor(Control::LblQuit, Colour::Red);
    f.board.setPicture(Control::Imayes, QStringLiteral("Imayon"));
}

} // namespace

// The first six columns are the state before the pointer moves, the last five what the board must
// show after. A row that expects as, b, lit, yon and true expects no change from
// putHighlightedQuestion().
void AnswerInputTest::hoverGuards_data() {
    QTest::addColumn<Control>("control");
    QTest::addColumn<int>("hoverLock");
    QTest::addColumn<int>("inputOn");
    QTest::addColumn<int>("answerLocked");
    QTest::addColumn<int>("answerBOn");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<int>("fiftyUsed");
    // What the board shows afterwards.
    QTest::addColumn<QString>("panelA");
    QTest::addColumn<QString>("panelB");
    QTest::addColumn<QString>("fiftyIcon");
    QTest::addColumn<QString>("yesIcon");
    QTest::addColumn<bool>("quitRed");

    const QString a = QStringLiteral("Imaansa"), as = QStringLiteral("Imaansas");
    const QString b = QStringLiteral("Imaansb"), bs = QStringLiteral("Imaansbs");
    const QString rest = QStringLiteral("Ima5050"), lit = QStringLiteral("Ima5050h"),
                  spent = QStringLiteral("Ima5050s");
    const QString yon = QStringLiteral("Imayon"), yoff = QStringLiteral("Imayoff");
    // clang-format off
    QTest::newRow("panel B moves the highlight")     << Control::Imaansb << 0 << 1 << 0 << 1 << 0 << 0 << a << bs << rest << yon << true;
    // Pointing at the text has to do the same as pointing at the panel beneath it, so the row
    // repeats the one above.
    QTest::newRow("label B as its panel")            << Control::Lblb    << 0 << 1 << 0 << 1 << 0 << 0 << a << bs << rest << yon << true;
    QTest::newRow("removed answer ignores pointer")  << Control::Imaansb << 0 << 1 << 0 << 0 << 0 << 0 << as << b << lit << yon << true;
    QTest::newRow("lifeline running")                << Control::Imaansb << 0 << 0 << 0 << 1 << 0 << 0 << as << b << lit << yon << true;
    QTest::newRow("between questions")               << Control::Imaansb << 1 << 1 << 0 << 1 << 0 << 0 << as << b << lit << yon << true;
    // With the prompt up the answer under discussion stays highlighted, but the fifty-fifty icon
    // still goes back to rest. The guards differ from control to control, so a row may change in
    // part.
    QTest::newRow("prompt up keeps the highlight")   << Control::Imaansb << 0 << 1 << 1 << 1 << 0 << 0 << as << b << rest << yon << true;
    // A used lifeline has its own resting picture. Going back to the unused one would show it as
    // available again.
    QTest::newRow("spent fifty-fifty rests spent")   << Control::Imaansb << 0 << 1 << 0 << 1 << 0 << 1 << a << bs << spent << yon << true;
    QTest::newRow("board clears everything")         << Control::FrmBoard2 << 0 << 1 << 0 << 1 << 0 << 0 << a << b << rest << yoff << false;
    // Once an answer is taken, moving over the board changes nothing, and the chosen panel keeps
    // its highlight.
    QTest::newRow("board, answer taken")             << Control::FrmBoard2 << 0 << 1 << 0 << 1 << 2 << 0 << as << b << lit << yon << true;
    QTest::newRow("board, between questions")        << Control::FrmBoard2 << 1 << 1 << 0 << 1 << 0 << 0 << as << b << lit << yon << true;
    // The prompt holds back the answer panels and the walk-away label, while the Yes and
    // fifty-fifty icons go dark.
    QTest::newRow("board, prompt up")                << Control::FrmBoard2 << 0 << 1 << 1 << 1 << 0 << 0 << as << b << rest << yoff << true;
    QTest::newRow("question frame")                  << Control::Imaquest << 0 << 1 << 0 << 1 << 0 << 0 << a << b << rest << yon << true;
    // Unlike the board, the question frame does not look at the chosen answer and clears the
    // panels all the same.
    QTest::newRow("question frame, answer taken")    << Control::Imaquest << 0 << 1 << 0 << 1 << 2 << 0 << a << b << rest << yon << true;
    QTest::newRow("question frame, between")         << Control::Imaquest << 1 << 1 << 0 << 1 << 0 << 0 << as << b << lit << yon << true;
    // Differs from the question frame in one thing: it also turns off the Yes icon.
    QTest::newRow("question label")                  << Control::LblQuestion << 0 << 1 << 0 << 1 << 0 << 0 << a << b << rest << yoff << true;
    QTest::newRow("question label, prompt up")       << Control::LblQuestion << 0 << 1 << 1 << 1 << 0 << 0 << as << b << rest << yoff << true;
    QTest::newRow("question label, between")         << Control::LblQuestion << 1 << 1 << 0 << 1 << 0 << 0 << as << b << lit << yon << true;
    // clang-format on
}

void AnswerInputTest::hoverGuards() {
    QFETCH(Control, control);
    QFETCH(int, hoverLock);
    QFETCH(int, inputOn);
    QFETCH(int, answerLocked);
    QFETCH(int, answerBOn);
    QFETCH(int, chosen);
    QFETCH(int, fiftyUsed);
    GameFixture f;
    putHighlightedQuestion(f);
    // Comes after putHighlightedQuestion(), which sets InputOn and AnswerBOn to 1 and would undo
    // the row's values.
    f.state.HoverLock = qint16(hoverLock);
    f.state.InputOn = qint16(inputOn);
    f.state.AnswerLocked = qint16(answerLocked);
    f.state.AnswerBOn = qint16(answerBOn);
    f.state.ChosenAnswer = qint16(chosen);
    f.state.FiftyUsed = qint16(fiftyUsed);

    f.game->mouseMove(control);

    // QTEST compares with the named column of the current row, so the expected values need no
    // QFETCH.
    QTEST(f[Control::Imaansa].picture, "panelA");
    QTEST(f[Control::Imaansb].picture, "panelB");
    QTEST(f[Control::Ima5050].picture, "fiftyIcon");
    QTEST(f[Control::Imayes].picture, "yesIcon");
    QTEST(f[Control::LblQuit].foreColor == Colour::Red, "quitRed");
    // A highlighted panel always has black text, a resting one white.
    QCOMPARE(f[Control::Lblb].foreColor,
             f[Control::Imaansb].picture.endsWith(u's') ? Colour::Black : Colour::White);
}

// The last column is the answer taken: 2 for B, 0 for none. Each refusing row changes a single
// condition of the accepting ones, so it shows that this condition is enough to refuse the click.
void AnswerInputTest::clickGuards_data() {
    QTest::addColumn<Control>("control");
    QTest::addColumn<int>("questionActive");
    QTest::addColumn<int>("inputOn");
    QTest::addColumn<int>("answerBOn");
    QTest::addColumn<int>("answerLocked");
    QTest::addColumn<int>("chosen");
    QTest::newRow("panel B taken") << Control::Imaansb << 1 << 1 << 1 << 0 << 2;
    QTest::newRow("label B taken") << Control::Lblb << 1 << 1 << 1 << 0 << 2;
    QTest::newRow("no question open") << Control::Imaansb << 0 << 1 << 1 << 0 << 0;
    QTest::newRow("lifeline running") << Control::Imaansb << 1 << 0 << 1 << 0 << 0;
    QTest::newRow("answer removed") << Control::Lblb << 1 << 1 << 0 << 0 << 0;
    QTest::newRow("prompt already up") << Control::Imaansb << 1 << 1 << 1 << 1 << 0;
}

void AnswerInputTest::clickGuards() {
    QFETCH(Control, control);
    QFETCH(int, questionActive);
    QFETCH(int, inputOn);
    QFETCH(int, answerBOn);
    QFETCH(int, answerLocked);
    GameFixture f;
    putHighlightedQuestion(f);
    // Without confirmation the click takes the answer at once. With it on, the prompt would come
    // first and ChosenAnswer would stay 0 until Yes.
    f.state.ConfirmOn = 0;
    f.state.QuestionActive = qint16(questionActive);
    f.state.InputOn = qint16(inputOn);
    f.state.AnswerBOn = qint16(answerBOn);
    f.state.AnswerLocked = qint16(answerLocked);

    f.game->click(control);

    // The state holds 16-bit values, so a cast is needed to match the int column.
    QTEST(int(f.state.ChosenAnswer), "chosen");
    if (f.state.ChosenAnswer == 2 && control == Control::Lblb) {
        // A click on the label shows the answer as chosen even without hover.
        QCOMPARE(f[Control::Imaansb].picture, QStringLiteral("Imaansbs"));
        QCOMPARE(f[Control::Lblb].foreColor, Colour::Black);
    }
}

void AnswerInputTest::confirmationNoThenYes() {
    GameFixture f;
    ScriptedPlayer player(f);
    player.confirmAnswers = {false, true};
    // Right at level 1 and wrong at level 2, so the game ends after two questions and Load()
    // returns.
    player.onQuestion = [](int level) {
        return level == 1 ? ScriptedPlayer::Move::Correct : ScriptedPlayer::Move::Wrong;
    };
    int prompts = 0;
    bool checkedAfterNo = false;
    // Called while the game waits for input. The checks run before player() acts, so they see the
    // board as the game left it. One call is expected for each prompt, as the count at the end
    // relies on it.
    f.platform.setPlayer([&] {
        if (f[Control::Imayes].visible) {
            ++prompts;
            // The test macros leave the function around them with a bare return, which would not
            // compile in a callback that returns bool. The inner function takes that return, and
            // the game is still played to its end after a failure.
            [&] {
                QVERIFY(f[Control::Imafa].visible && f[Control::Imano].visible);
                QCOMPARE(f[Control::Imafa].picture, QStringLiteral("Imafinanson"));
                QCOMPARE(f.state.AnswerLocked, qint16(1));
                // The click has opened the prompt but not yet taken the answer; that waits for
                // Yes.
                QCOMPARE(f.state.ChosenAnswer, qint16(0));
            }();
        } else if (prompts == 1 && !checkedAfterNo) {
            // Marks the first call after No. Later calls may find another state, so the checks run
            // once.
            checkedAfterNo = true;
            [&] {
                QCOMPARE(f.state.ChosenAnswer, qint16(0));
                QCOMPARE(f.state.QuestionActive, qint16(1));
                QCOMPARE(f.state.AnswerLocked, qint16(0));
                QVERIFY(!f[Control::Imafa].visible);
            }();
        }
        return player();
    });
    f.game->Load();
    // The checks after No sit in a branch that might not be reached; without this line the test
    // would then pass unnoticed.
    QVERIFY(checkedAfterNo);
    // No, then Yes at question 1; Yes at question 2.
    QCOMPARE(prompts, 3);
    // The right answer at question 1 moved the game on to level 2, and the wrong one there left it
    // at that level.
    QCOMPARE(f.state.Level, qint16(2));
}

void AnswerInputTest::promptHidesAndRestoresFriendPanelAndPollChart() {
    GameFixture f;
    putHighlightedQuestion(f);
    f.state.ConfirmOn = 1;
    f.state.FriendThisQuestion = 1;
    f.state.PollThisQuestion = 1;
    // Entries 1 to 4 belong to answers A to D, as the columns compared at the end show.
    f.state.PollVotes = {0, 55, 30, 15, 0};
    // The friend panel is shown by hand, as the lifeline was not played. The poll columns are not
    // set here, so the heights seen afterwards must come from PollVotes.
    for (const Control control : {Control::Lblpafout, Control::Lblpafin, Control::Imapafper})
        f.board.setVisible(control, true);
    QList<int> countsDuringPrompt;
    // Starts as true and the list starts empty, so both checks below fail if the prompt does not
    // appear.
    bool friendShownDuringPrompt = true;
    f.platform.setPlayer([&] {
        for (const Control column : {Control::Lblcola, Control::Lblcolb, Control::Lblcolc, Control::Lblcold})
            countsDuringPrompt.append(f[column].count);
        friendShownDuringPrompt = f[Control::Lblpafin].visible;
        // Answers from inside the click on B, which is still waiting for the prompt. Without this
        // answer that click would have nothing to end it.
        f.game->click(Control::Imano);
        return true;
    });
    f.game->click(Control::Imaansb);

    // Four values also mean that the callback ran just once; a second call would have added four
    // more.
    QCOMPARE(countsDuringPrompt, (QList<int>{0, 0, 0, 0}));
    QVERIFY(!friendShownDuringPrompt);
    const int counts[] = {f[Control::Lblcola].count, f[Control::Lblcolb].count, f[Control::Lblcolc].count,
                          f[Control::Lblcold].count};
    QCOMPARE((QList<int>{counts[0], counts[1], counts[2], counts[3]}), (QList<int>{55, 30, 15, 0}));
    QVERIFY(f[Control::Imagraph].visible && f[Control::Lblg3].visible);
    QVERIFY(f[Control::Lblpafin].visible && f[Control::Imapafper].visible);
    // No puts the board back but takes no answer, so the question stays open for another try.
    QCOMPARE(f.state.ChosenAnswer, qint16(0));
}

void AnswerInputTest::confirmationMenuSwitchesTheOption() {
    GameFixture f;
    f.state.ConfirmOn = 1;
    // Brings the menu in line with ConfirmOn = 1: the entry for the current setting is greyed out.
    // The two clicks then have to swap the entries and the setting together.
    f.board.setEnabled(Control::mconon, false);
    f.game->click(Control::mconoff);
    QCOMPARE(f.state.ConfirmOn, qint16(0));
    QVERIFY(f[Control::mconon].enabled && !f[Control::mconoff].enabled);
    f.game->click(Control::mconon);
    QCOMPARE(f.state.ConfirmOn, qint16(1));
    QVERIFY(!f[Control::mconon].enabled && f[Control::mconoff].enabled);
}

QTEST_GUILESS_MAIN(AnswerInputTest)
#include "tst_answerinput.moc"
