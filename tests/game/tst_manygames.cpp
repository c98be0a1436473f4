// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <QTest>
#include <limits>
#include <map>
#include <random>

using namespace zenvara;
using namespace zenvara::test;

// Thousands of games in one run by a player who does anything a pupil might,
// with the board's invariants checked after every event.
class ManyGamesTest : public QObject {
    Q_OBJECT
private slots:
    void fiveThousandGamesKeepTheirInvariantsOnAFlatStack();
};

namespace {

// What the lifelines leave on an open question: two wrong answers gone after
// a fifty-fifty, a chart of 100 votes as drawn, the friend's panel only with
// his call. (A walk-away clears the board while the question is still open.)
QString brokenLifelineInvariant(const GameFixture& f) {
    const GameState& s = f.state;
    // The lifeline rules hold only while a question is on show and taking input, so any other
    // moment returns empty, meaning nothing is broken.
    if (s.QuestionActive != 1 || s.InputOn != 1 || s.AnswerLocked == 1 || s.WalkedAway == 1 ||
        !f[Control::LblQuestion].visible || f[Control::FrmMsgbox].visible)
        return {};
    // The four flags are 0 or 1, so their sum counts the answers still offered. correctOffered has
    // an unused slot 0 because answers are numbered from 1: after a fifty-fifty that leaves A and
    // C with CorrectAnswer 3, offered is 2 and correctOffered[3] is 1.
    const int offered = s.AnswerAOn + s.AnswerBOn + s.AnswerCOn + s.AnswerDOn;
    const qint16 correctOffered[] = {0, s.AnswerAOn, s.AnswerBOn, s.AnswerCOn, s.AnswerDOn};
    const int correct = s.CorrectAnswer.toInt();
    if (offered != (s.FiftyThisQuestion == 1 ? 2 : 4) || correctOffered[correct] != 1)
        return QStringLiteral("the answers offered do not follow the fifty-fifty");
    const Control columns[] = {Control::Lblcola, Control::Lblcolb, Control::Lblcolc, Control::Lblcold};
    int shown = 0;
    for (int answer = 1; answer <= 4; ++answer) {
        // The columns array starts at 0 but PollVotes is indexed by answer number, hence the minus
        // one on this side only.
        const int count = f[columns[answer - 1]].count;
        shown += count;
        if (s.PollThisQuestion == 1 && count != s.PollVotes[answer])
            return QStringLiteral("the chart differs from the votes");
    }
    // Without a poll the four counts must add up to 0, which also catches a chart left standing
    // from an earlier question.
    if (shown != (s.PollThisQuestion == 1 ? 100 : 0))
        return QStringLiteral("the chart does not show 100 votes exactly while the poll is up");
    if (f[Control::Lblpafin].visible != (s.FriendThisQuestion == 1))
        return QStringLiteral("the friend's panel and FriendThisQuestion disagree");
    return {};
}

// Returns the first broken invariant, or an empty text.
QString brokenInvariant(const GameFixture& f) {
    const GameState& s = f.state;
    if (s.ChosenAnswer < 0 || s.ChosenAnswer > 4)
        return QStringLiteral("ChosenAnswer out of range");
    // 16 is allowed although the ladder has only fifteen steps.
    if (s.Level < 0 || s.Level > 16)
        return QStringLiteral("Level out of range");
    // This must come before the lifeline check at the end, which uses CorrectAnswer as an index
    // into a five-element array.
    if (s.QuestionActive == 1 && (s.CorrectAnswer.toInt() < 1 || s.CorrectAnswer.toInt() > 4))
        return QStringLiteral("a question is open without a correct answer");
    if (f[Control::LblQuit].visible && (s.Level < 2 || s.QuestionActive != 1))
        return QStringLiteral("walk-away offered outside a question from level 2");
    // Comparing the two truth values fails in both directions: a banner without a locked answer,
    // and a locked answer without a banner.
    if ((s.AnswerLocked == 1) != f[Control::Imafa].visible)
        return QStringLiteral("prompt banner and AnswerLocked disagree");
    if (f[Control::Imacorrect].visible && f[Control::Imaincorrect].visible)
        return QStringLiteral("both verdicts shown");
    int reached = 0;
    for (int i = 1; i <= 15; ++i)
        reached += f[ladderStep(i)].picture.startsWith(QLatin1String("Imamos")) ? 1 : 0;
    if (reached > 1)
        return QStringLiteral("more than one ladder step marked");
    // Only the latest request is examined, and 112, the request for silence, is accepted while
    // sound is off. The log can be empty, since the player callback clears it each turn, so that
    // is tested before last() is called.
    if (s.SoundOn == 0 && !f.platform.sounds.isEmpty() && f.platform.sounds.last().number != 112 &&
        f.platform.sounds.last().number != 0)
        return QStringLiteral("a sound was requested while sound is off");
    // Equal visibility means both or neither, so a dialog without OK and without Yes fails here
    // too.
    if (f[Control::FrmMsgbox].visible && f[Control::CmdOK].visible == f[Control::CmdYes].visible)
        return QStringLiteral("dialog shows both kinds of buttons");
    return brokenLifelineInvariant(f);
}

} // namespace

// One Load call plays all the games. The callbacks set up before it do the work meanwhile: one
// checks the invariants after each event, the other counts games and acts as the pupil.
void ManyGamesTest::fiveThousandGamesKeepTheirInvariantsOnAFlatStack() {
    constexpr int Games = 5000;
    GameFixture f;
    ScriptedPlayer player(f);
    // The fixed seed repeats the same dice sequence on each run, so a broken invariant can be
    // reproduced. An added or removed roll shifts all the later ones.
    std::mt19937 dice(20261217);
    const auto roll = [&](int percent) { return int(dice() % 100) < percent; };
    // How often each lifeline was used, not just clicked when spent.
    QMap<ScriptedPlayer::Move, int> uses;
    player.onQuestion = [&](int) {
        // The thresholds are cumulative: 76 in 100 correct, 10 wrong, 3 walk away, 4 fifty-fifty,
        // 4 friend, 3 audience. A roll of 87 fails the tests for 76 and 86 and passes the one for
        // 89, so the player walks away.
        const int r = int(dice() % 100);
        const auto move = r < 76   ? ScriptedPlayer::Move::Correct
                          : r < 86 ? ScriptedPlayer::Move::Wrong
                          : r < 89 ? ScriptedPlayer::Move::WalkAway
                          : r < 93 ? ScriptedPlayer::Move::FiftyFifty
                          : r < 97 ? ScriptedPlayer::Move::CallFriend
                                   : ScriptedPlayer::Move::AskAudience;
        // The used flags are read before the move is carried out, so 0 means that the lifeline is
        // still available and this use counts.
        const std::map<ScriptedPlayer::Move, qint16> spent{
            {ScriptedPlayer::Move::FiftyFifty, f.state.FiftyUsed},
            {ScriptedPlayer::Move::CallFriend, f.state.FriendUsed},
            {ScriptedPlayer::Move::AskAudience, f.state.PollUsed}};
        if (const auto it = spent.find(move); it != spent.end() && it->second == 0)
            ++uses[move];
        return move;
    };
    int games = 0;
    QString broken;
    QSet<quintptr> stackAtFirstQuestion;
    bool newGameComing = true;
    f.platform.setTimeLimit(std::numeric_limits<qint64>::max());
    f.platform.setAfterEvent([&] {
        // The first failure is kept, because later ones may only follow from it.
        if (broken.isEmpty())
            broken = brokenInvariant(f);
    });
    f.platform.setPlayer([&] {
        f.platform.sounds.clear(); // keeps the log short; the invariant looks at the last request only
        const QString dialogText = f[Control::Lblmsg].text;
        // Either of these texts asks about starting again, so the next open question on level 1
        // belongs to a new game.
        if (f[Control::FrmMsgbox].visible && (dialogText == QStringLiteral("تبدأ مرة أخري") ||
                                              dialogText == QStringLiteral(" هل تبدأ من جديد ؟ ")))
            newGameComing = true;
        // Clearing the flag at once counts each game a single time, though this callback can run
        // again while the same question is open.
        if (newGameComing && f.state.Level == 1 && f.state.QuestionActive == 1) {
            newGameComing = false;
            ++games;
            int marker = 0;
            // The address of a local variable stands for the stack depth. If ended games left
            // frames behind, the address would move and the set would grow beyond one entry.
            stackAtFirstQuestion.insert(reinterpret_cast<quintptr>(&marker));
            // Game 4999 still answers yes to playing again; game 5000 answers no, which ends the
            // run.
            player.playAgain = {games < Games};
            player.confirmAnswers = {!roll(10)};
            player.walkAwayAnswers = {!roll(20)};
        }
        // Now and then the options change in the middle of a game.
        if (roll(1)) {
            const Control items[] = {Control::msoff,   Control::mson, Control::mconon,
                                     Control::mconoff, Control::mtr1, Control::mtr2};
            // The modulus must match the length of the array, here six, or the index could run
            // past its end.
            f.game->click(items[dice() % 6]);
        }
        if (roll(2)) {
            const Control places[] = {Control::Imaansb, Control::FrmBoard2, Control::Ima5050, Control::Imapaf,
                                      Control::Imaata};
            f.game->mouseMove(places[dice() % 5]);
        }
        return player();
    });
    // The assertions wait until Load has returned, as the callbacks only collect results while it
    // runs.
    f.game->Load();

    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    QCOMPARE(games, Games);
    QVERIFY(f.platform.ended());
    // More than 500 real uses of each lifeline show that its invariants were put to the test and
    // did not pass merely for want of cases.
    for (const auto lifeline : {ScriptedPlayer::Move::FiftyFifty, ScriptedPlayer::Move::CallFriend,
                                ScriptedPlayer::Move::AskAudience})
        QVERIFY2(uses.value(lifeline) > 500, qPrintable(QString::number(uses.value(lifeline))));
    // Each new game starts from the same stack depth: no ended game lingers beneath it.
    QCOMPARE(stackAtFirstQuestion.size(), 1);
    // The bound stays small however many games are played, so waits nested inside one another may
    // not pile up from game to game.
    QVERIFY2(f.platform.deepestWait() <= 4, qPrintable(QString::number(f.platform.deepestWait())));
}

QTEST_GUILESS_MAIN(ManyGamesTest)
#include "tst_manygames.moc"
