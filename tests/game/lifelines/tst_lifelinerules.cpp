// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AtQuestion.h"
#include "game/Pictures.h"

#include <QSignalSpy>
#include <QTest>
#include <array>

using namespace zenvara;
using namespace zenvara::test;

// What the three lifelines share: the guard, the hover rule, their life over
// a question and over a game, and the final-answer prompt that hides their
// results for its time.
class LifelineRulesTest : public QObject {
    Q_OBJECT
private slots:
    void refusedClickChangesNothing_data();
    void refusedClickChangesNothing();
    void startStepsInEachLifelinesOrder_data();
    void startStepsInEachLifelinesOrder();
    void hover_data();
    void hover();
    void nextQuestionTakesTheResultsDown();
    void newGameGivesTheIconsBack();
    void finalAnswerPromptHidesAndRestoresTheResults();
    void aFixedSeedReproducesEveryDraw();
};

namespace {

// The game record's lifeline and gating values, to compare before and after.
QList<int> lifelineState(const GameState& s) {
    // The order of the entries matters only when a comparison fails: QCOMPARE on two lists reports
    // the index of the first difference, so index 3 points to FiftyUsed and 9 to 12 point to the
    // four answers. A new lifeline field in the game record has to be added here, or a refused
    // click could change it unnoticed.
    return {s.InputOn,           s.QuestionActive,    s.AnswerLocked,       s.FiftyUsed,
            s.FiftyThisQuestion, s.FriendUsed,        s.FriendThisQuestion, s.PollUsed,
            s.PollThisQuestion,  s.AnswerAOn,         s.AnswerBOn,          s.AnswerCOn,
            s.AnswerDOn,         int(s.PollVotes[1]), int(s.PollVotes[2]),  int(s.PollVotes[3]),
            int(s.PollVotes[4])};
}

// Joins the three picture names with spaces in the fixed order fifty-fifty, friend, poll. The
// literals in the tests below must keep that order.
QString iconPictures(const GameFixture& f) {
    return QStringList{f[Control::Ima5050].picture, f[Control::Imapaf].picture, f[Control::Imaata].picture}
        .join(u' ');
}

// A snapshot by value, so it can be compared after the board has changed again. The two flags are
// not opposites: when some parts are visible and others are not, both are false, so a half-hidden
// display fails a check for either one.
struct ChartAndPanel {
    QList<int> counts;
    QStringList captions;
    QString photo, words;
    bool shown = false;  // every part of the chart and of the panel visible
    bool hidden = false; // every part of both hidden, no slice shown
};

ChartAndPanel chartAndPanel(const GameFixture& f) {
    ChartAndPanel c;
    bool allShown = true, allHidden = true;
    // One control is enough to spoil a flag: a visible one clears allHidden, an invisible one
    // clears allShown.
    const auto look = [&](Control control) {
        const bool visible = f[control].visible;
        allShown &= visible;
        allHidden &= !visible;
    };
    // The columns are judged by their count, not by their visibility. A count of 0 is legitimate
    // while the chart is up, for an answer with 0%, so it never clears allShown; a count above 0
    // does clear allHidden.
    for (const Control column : {Control::Lblcola, Control::Lblcolb, Control::Lblcolc, Control::Lblcold}) {
        c.counts.append(f[column].count);
        allHidden &= c.counts.last() == 0;
    }
    for (const Control caption : {Control::Lblg0, Control::Lblg1, Control::Lblg2, Control::Lblg3}) {
        c.captions.append(f[caption].text);
        look(caption);
    }
    for (const Control control :
         {Control::Imagraph, Control::Imapafper, Control::Lblpafout, Control::Lblpafin})
        look(control);
    c.photo = f[Control::Imapafper].picture;
    c.words = f[Control::Lblpafin].text;
    c.shown = allShown;
    c.hidden = allHidden;
    return c;
}

} // namespace

// Three icons, four refusals and two sound settings give 24 rows. The refusal text is also the key
// the test branches on, and "spent" is the one handled by the final else, so a new refusal needs
// its own branch there.
void LifelineRulesTest::refusedClickChangesNothing_data() {
    QTest::addColumn<Control>("icon");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("soundOn");
    for (const Control icon : {Control::Ima5050, Control::Imapaf, Control::Imaata})
        for (const char* refusal : {"another lifeline runs", "no question open", "prompt up", "spent"})
            for (const bool soundOn : {true, false})
                QTest::addRow("%s, %s, sound %s", qPrintable(controlName(icon)), refusal,
                              soundOn ? "on" : "off")
                    << icon << QString::fromLatin1(refusal) << soundOn;
}

// Each refusal is the one condition that fails on an open question where the
// lifeline would otherwise run.
void LifelineRulesTest::refusedClickChangesNothing() {
    QFETCH(Control, icon);
    QFETCH(QString, refusal);
    QFETCH(bool, soundOn);
    GameFixture f;
    bool checked = false;
    // The callback does its work while question 3 is open. The checks inside it return only from
    // the lambda when they fail, which is why the flag tested at the end is needed: without it, a
    // callback that never ran would pass.
    atQuestion(
        f, 3,
        [&] {
            GameState& s = f.state;
            // Just one gate is closed in each branch, so the refusal can be put down to that gate
            // alone.
            if (refusal == QLatin1String("another lifeline runs"))
                s.InputOn = 0;
            else if (refusal == QLatin1String("no question open"))
                s.QuestionActive = 0;
            else if (refusal == QLatin1String("prompt up"))
                s.AnswerLocked = 1;
            else
                s.FiftyUsed = s.FriendUsed = s.PollUsed = 1;
            const QList<int> before = lifelineState(s);
            const qint64 clock = f.platform.now();
            // Drops the sounds made while the question was being put up, so the size checked below
            // counts only what the click asked for.
            f.platform.sounds.clear();
            // Created after the state has been prepared. It counts each change signal, so even a
            // repaint that ends with the same picture would fail the test.
            QSignalSpy boardChanges(&f.board, &BoardModel::changed);

            f.game->click(icon);

            checked = true;
            QCOMPARE(boardChanges.count(), 0);
            QCOMPARE(lifelineState(s), before);
            // An unchanged clock shows that the refused click did not wait for anything.
            QCOMPARE(f.platform.now(), clock);
            QVERIFY(!f.platform.timerRunning(Timer::Timer1));
            // Only the poll asks for silence, whatever follows, when sound is off.
            const bool silenceRequested = icon == Control::Imaata && !soundOn;
            QCOMPARE(f.platform.sounds.size(), silenceRequested ? 1 : 0);
            if (silenceRequested)
                QCOMPARE(f.platform.sounds.first().number, 112);
            // Opens the gates again before the callback returns, so that the question can be
            // played on to its end. The spent flags stay as they are.
            s.InputOn = s.QuestionActive = 1;
            s.AnswerLocked = 0;
        },
        soundOn);
    QVERIFY(checked);
}

void LifelineRulesTest::startStepsInEachLifelinesOrder_data() {
    QTest::addColumn<Control>("icon");
    // InputOn and the lifeline's used flag when the icon turns spent, then
    // when the tune items keep still (-1 -1: they are left alone).
    QTest::addColumn<QList<int>>("atSpentIcon");
    QTest::addColumn<QList<int>>("atTuneItemsStill");
    QTest::newRow("fifty-fifty: marked used, then spent")
        << Control::Ima5050 << QList<int>{0, 1} << QList<int>{-1, -1};
    // Read as {InputOn, used}: the icon turns spent while input is still on and the flag still 0.
    // By the time the tune items are still, input is off, but the flag is set only afterwards. The
    // fifty-fifty row has 0 and 1 at its icon because both steps come first there.
    QTest::newRow("friend: spent, input off, items still, used")
        << Control::Imapaf << QList<int>{1, 0} << QList<int>{0, 0};
    QTest::newRow("poll: spent, input off, items still, used")
        << Control::Imaata << QList<int>{1, 0} << QList<int>{0, 0};
}

// The lifelines start from one table, each with its first steps in its own
// order: the board sees the state as each step leaves it.
void LifelineRulesTest::startStepsInEachLifelinesOrder() {
    QFETCH(Control, icon);
    QFETCH(QList<int>, atSpentIcon);
    QFETCH(QList<int>, atTuneItemsStill);
    GameFixture f;
    // A pointer to member picks the flag once, so the snapshot below can read the right one for
    // any icon. The const makes it read-only through this pointer.
    const qint16 GameState::*used = icon == Control::Ima5050  ? &GameState::FiftyUsed
                                    : icon == Control::Imapaf ? &GameState::FriendUsed
                                                              : &GameState::PollUsed;
    // -1 means not seen yet, a value the 0 or 1 flags do not take. The handler tests the first
    // entry for it, so only the first matching change is recorded and later repaints cannot
    // overwrite it.
    QList<int> seenAtSpentIcon{-1, -1}, seenAtTuneItemsStill{-1, -1};
    bool clicked = false;
    const auto snapshot = [&] { return QList<int>{f.state.InputOn, f.state.*used}; };
    // The connection is direct, so the handler runs inside the board's signal, between two steps
    // of the start. Reading the state after the click would show only the end result and lose the
    // order.
    QObject::connect(&f.board, &BoardModel::changed, [&](Control control) {
        if (!clicked)
            return;
        // The picture is compared too, because the icon may also change for other reasons, such as
        // losing its hover light.
        if (control == icon && f[icon].picture == pictureOf(icon, Look::Spent) && seenAtSpentIcon[0] < 0)
            seenAtSpentIcon = snapshot();
        // Both items must be disabled. When the first goes still the condition is false, and the
        // snapshot is taken at the change that completes the pair.
        if ((control == Control::mtr1 || control == Control::mtr2) && seenAtTuneItemsStill[0] < 0 &&
            !f[Control::mtr1].enabled && !f[Control::mtr2].enabled)
            seenAtTuneItemsStill = snapshot();
    });
    atQuestion(f, 2, [&] {
        // Limits the recording to the click itself; board changes made while the question is put
        // up or finished are ignored.
        clicked = true;
        f.game->click(icon);
        clicked = false;
    });
    QCOMPARE(seenAtSpentIcon, atSpentIcon);
    QCOMPARE(seenAtTuneItemsStill, atTuneItemsStill);
}

void LifelineRulesTest::hover_data() {
    QTest::addColumn<Control>("icon");
    QTest::addColumn<QString>("used");     // FiftyUsed, FriendUsed, PollUsed
    QTest::addColumn<QString>("before");   // the icons' pictures
    QTest::addColumn<QString>("blocking"); // a gate that is closed, or empty
    QTest::addColumn<QString>("after");

    const QString rest = QStringLiteral("Ima5050 Imapaf Imaata");
    // clang-format off
    QTest::newRow("fifty-fifty lights")          << Control::Ima5050 << "000" << rest << "" << "Ima5050h Imapaf Imaata";
    QTest::newRow("friend lights")               << Control::Imapaf  << "000" << rest << "" << "Ima5050 Imapafh Imaata";
    QTest::newRow("poll lights")                 << Control::Imaata  << "000" << rest << "" << "Ima5050 Imapaf Imaatah";
    QTest::newRow("the light moves on")          << Control::Imaata  << "000" << "Ima5050h Imapaf Imaata" << ""
                                                 << "Ima5050 Imapaf Imaatah";
    // The friend icon is hovered with "101", so the other two go back to their spent pictures even
    // though both were lit before, not to their resting ones.
    QTest::newRow("others rest spent")           << Control::Imapaf  << "101" << "Ima5050h Imapaf Imaatah" << ""
                                                 << "Ima5050s Imapafh Imaatas";
    // The hovered icon is used and gets no light, yet the hover still tidies the others: the lit
    // friend icon, also used, falls back to spent.
    QTest::newRow("a spent icon stays spent")    << Control::Ima5050 << "110" << "Ima5050s Imapafh Imaata" << ""
                                                 << "Ima5050s Imapafs Imaata";
    // A closed gate freezes the icons as they are: the old light on the fifty-fifty is not even
    // cleared.
    QTest::newRow("another lifeline runs")       << Control::Imaata  << "000" << "Ima5050h Imapaf Imaata" << "InputOn"
                                                 << "Ima5050h Imapaf Imaata";
    QTest::newRow("no question open")            << Control::Imaata  << "000" << "Ima5050h Imapaf Imaata"
                                                 << "QuestionActive" << "Ima5050h Imapaf Imaata";
    QTest::newRow("prompt up")                   << Control::Imaata  << "000" << "Ima5050h Imapaf Imaata"
                                                 << "AnswerLocked" << "Ima5050h Imapaf Imaata";
    // clang-format on
}

// No question is played here. The gates, flags and pictures are set directly, so a row can start
// from any mix, and a single mouse move is the only step under test.
void LifelineRulesTest::hover() {
    QFETCH(Control, icon);
    QFETCH(QString, used);
    QFETCH(QString, before);
    QFETCH(QString, blocking);
    GameFixture f;
    GameState& s = f.state;
    // An empty blocking value matches none of the three names and leaves every gate open.
    // AnswerLocked works the other way round: 1 closes it.
    s.QuestionActive = blocking == QLatin1String("QuestionActive") ? 0 : 1;
    s.InputOn = blocking == QLatin1String("InputOn") ? 0 : 1;
    s.AnswerLocked = blocking == QLatin1String("AnswerLocked") ? 1 : 0;
    s.FiftyUsed = qint16(used[0].digitValue());
    s.FriendUsed = qint16(used[1].digitValue());
    s.PollUsed = qint16(used[2].digitValue());
    const QStringList pictures = before.split(u' ');
    for (int i = 0; i < 3; ++i)
        f.board.setPicture(std::array{Control::Ima5050, Control::Imapaf, Control::Imaata}[i], pictures[i]);

    f.game->mouseMove(icon);

    QTEST(iconPictures(f), "after");
}

void LifelineRulesTest::nextQuestionTakesTheResultsDown() {
    GameFixture f;
    ScriptedPlayer player(f);
    // The first move answers question 1, the next three use up the lifelines on question 2, and
    // the last answers it. Question 3 is therefore the first one that has results to take down.
    QList<ScriptedPlayer::Move> moves{ScriptedPlayer::Move::Correct, ScriptedPlayer::Move::FiftyFifty,
                                      ScriptedPlayer::Move::CallFriend, ScriptedPlayer::Move::AskAudience,
                                      ScriptedPlayer::Move::Correct};
    bool checked = false;
    player.onQuestion = [&](int level) {
        if (level == 3 && !checked) {
            checked = true;
            // The checks sit in a lambda of their own, called at once, because QVERIFY and
            // QCOMPARE return without a value and the outer lambda has to return a move.
            [&] {
                const ChartAndPanel c = chartAndPanel(f);
                QVERIFY(c.hidden);
                QCOMPARE(f.state.FriendThisQuestion, qint16(0));
                QCOMPARE(f.state.PollThisQuestion, qint16(0));
                QCOMPARE(f.state.FiftyThisQuestion, qint16(0));
                QCOMPARE(offeredAnswers(f.state), (QList<int>{1, 1, 1, 1}));
                for (const Control label : {Control::Lbla, Control::Lblb, Control::Lblc, Control::Lbld})
                    QVERIFY(f[label].visible);
                // Spent for the rest of the game.
                QCOMPARE(iconPictures(f), QStringLiteral("Ima5050s Imapafs Imaatas"));
            }();
            return ScriptedPlayer::Move::Wrong;
        }
        return moves.isEmpty() ? ScriptedPlayer::Move::Wrong : moves.takeFirst();
    };
    f.platform.setPlayer([&] { return player(); });
    f.game->Load();
    QVERIFY(checked);
    // An empty list proves that the scripted moves were all made, so the lifelines had been used
    // before question 3 was checked.
    QVERIFY(moves.isEmpty());
}

void LifelineRulesTest::newGameGivesTheIconsBack() {
    GameFixture f;
    ScriptedPlayer player(f);
    player.playAgain = {true};
    int game = 1;
    bool checked = false;
    QList<ScriptedPlayer::Move> moves{ScriptedPlayer::Move::FiftyFifty, ScriptedPlayer::Move::CallFriend,
                                      ScriptedPlayer::Move::AskAudience, ScriptedPlayer::Move::Wrong};
    player.onQuestion = [&](int) {
        // The fourth move is a wrong answer that ends the first game, so the next time a move is
        // asked for with the list empty, the second game has begun.
        if (game == 1 && moves.isEmpty())
            game = 2;
        if (game == 1)
            return moves.takeFirst();
        if (!checked) {
            checked = true;
            [&] {
                QCOMPARE(iconPictures(f), QStringLiteral("Ima5050 Imapaf Imaata"));
                QCOMPARE((QList<int>{f.state.FiftyUsed, f.state.FriendUsed, f.state.PollUsed}),
                         (QList<int>{0, 0, 0}));
                QVERIFY(chartAndPanel(f).hidden);
            }();
            return ScriptedPlayer::Move::AskAudience;
        }
        return ScriptedPlayer::Move::Wrong;
    };
    f.platform.setPlayer([&] { return player(); });
    f.game->Load();
    QVERIFY(checked);
    // The poll of the second game ran: the lifeline works again.
    QCOMPARE(f.state.PollVotes[1] + f.state.PollVotes[2] + f.state.PollVotes[3] + f.state.PollVotes[4], 100);
    // The question about starting again is asked once after each game: the first is answered with
    // yes, the second ends the run.
    QCOMPARE(player.dialogTexts.count(QStringLiteral(" هل تبدأ من جديد ؟ ")), 2);
}

// After a fifty-fifty the poll gives two answers 0%; the prompt must bring
// back exactly the chart and the panel the player saw, empty columns included.
void LifelineRulesTest::finalAnswerPromptHidesAndRestoresTheResults() {
    GameFixture f;
    ChartAndPanel before, during, after;
    bool promptComing = false;
    // Answers the prompt from inside the click that opened it: that click has not returned yet
    // when this runs, which is the only moment the results can be seen hidden. It returns true
    // only when it has dealt with the prompt.
    const auto sayNo = [&] {
        if (!promptComing || !f[Control::Imayes].visible)
            return false;
        // Cleared before the click on no, so the prompt is handled once.
        promptComing = false;
        during = chartAndPanel(f);
        f.game->click(Control::Imano);
        return true;
    };
    atQuestion(
        f, 7,
        [&] {
            // The fifty-fifty has to come first: the poll then has only two answers to share its
            // votes among, which gives the empty columns this test needs.
            for (const Control icon : {Control::Ima5050, Control::Imaata, Control::Imapaf})
                f.game->click(icon);
            before = chartAndPanel(f);
            promptComing = true;
            // The correct answer is chosen because the fifty-fifty leaves it on offer; one of the
            // others might have been taken away.
            f.game->click(answerPanel(f.state.CorrectAnswer.toInt()));
            after = chartAndPanel(f);
            QCOMPARE(f.state.ChosenAnswer, qint16(0));
        },
        false, sayNo);
    QVERIFY(before.shown);
    // Makes sure the case under test really occurred. Without an empty column, the comparisons
    // below would say nothing about restoring one.
    QVERIFY(before.counts.contains(0));
    QVERIFY(before.captions.contains(QStringLiteral("0%")));
    QVERIFY(during.hidden);
    QVERIFY(after.shown);
    QCOMPARE(after.counts, before.counts);
    QCOMPARE(after.captions, before.captions);
    QCOMPARE(after.photo, before.photo);
    QCOMPARE(after.words, before.words);
}

namespace {

// Everything the three lifelines drew in one game of a player who uses all
// three on question 12, seeded from the given time of day.
QStringList drawsOfAGame(int seconds) {
    GameFixture f;
    f.platform.seed = seconds;
    QStringList draws;
    // Collects 11 strings: four flags for the answers still offered, four vote counts, the
    // friend's picture and words, and the clock once all three lifelines are done.
    atQuestion(f, 12, [&] {
        for (const Control icon : {Control::Ima5050, Control::Imaata, Control::Imapaf})
            f.game->click(icon);
        for (const int on : offeredAnswers(f.state))
            draws.append(QString::number(on));
        for (int answer = 1; answer <= 4; ++answer)
            draws.append(QString::number(f.state.PollVotes[answer]));
        draws.append(f[Control::Imapafper].picture);
        draws.append(f[Control::Lblpafin].text);
        draws.append(QString::number(f.platform.now()));
    });
    return draws;
}

} // namespace

void LifelineRulesTest::aFixedSeedReproducesEveryDraw() {
    const QStringList first = drawsOfAGame(30000);
    // Guards the next comparison: if the callback never ran, both lists would be empty and
    // therefore equal.
    QCOMPARE(first.size(), 11);
    QCOMPARE(drawsOfAGame(30000), first);
    // A seed one second later must change at least one of the strings; otherwise the draws would
    // not depend on the seed at all.
    QVERIFY(drawsOfAGame(30001) != first);
}

QTEST_GUILESS_MAIN(LifelineRulesTest)
#include "tst_lifelinerules.moc"
