#include "support/GameFixture.h"
#include "support/ScriptedPlayer.h"

#include <QTest>
#include <limits>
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

// Returns the first broken invariant, or an empty text.
QString brokenInvariant(const GameFixture& f) {
    const GameState& s = f.state;
    if (s.ChosenAnswer < 0 || s.ChosenAnswer > 4)
        return QStringLiteral("ChosenAnswer out of range");
    if (s.Level < 0 || s.Level > 16)
        return QStringLiteral("Level out of range");
    if (s.QuestionActive == 1 && (s.CorrectAnswer.toInt() < 1 || s.CorrectAnswer.toInt() > 4))
        return QStringLiteral("a question is open without a correct answer");
    if (f[QStringLiteral("LblQuit")].visible && (s.Level < 2 || s.QuestionActive != 1))
        return QStringLiteral("walk-away offered outside a question from level 2");
    if ((s.AnswerLocked == 1) != f[QStringLiteral("Imafa")].visible)
        return QStringLiteral("prompt banner and AnswerLocked disagree");
    if (f[QStringLiteral("Imacorrect")].visible && f[QStringLiteral("Imaincorrect")].visible)
        return QStringLiteral("both verdicts shown");
    int reached = 0;
    for (int i = 1; i <= 15; ++i)
        reached +=
            f[BoardModel::indexed(QStringLiteral("Imamo"), i)].picture.startsWith(QLatin1String("Imamos"))
                ? 1
                : 0;
    if (reached > 1)
        return QStringLiteral("more than one ladder step marked");
    if (s.SoundOn == 0 && !f.platform.sounds.isEmpty() && f.platform.sounds.last().number != 112 &&
        f.platform.sounds.last().number != 0)
        return QStringLiteral("a sound was requested while sound is off");
    if (f[QStringLiteral("FrmMsgbox")].visible &&
        f[QStringLiteral("CmdOK")].visible == f[QStringLiteral("CmdYes")].visible)
        return QStringLiteral("dialog shows both kinds of buttons");
    return {};
}

} // namespace

void ManyGamesTest::fiveThousandGamesKeepTheirInvariantsOnAFlatStack() {
    constexpr int Games = 5000;
    GameFixture f;
    ScriptedPlayer player(f);
    std::mt19937 dice(20261217);
    const auto roll = [&](int percent) { return int(dice() % 100) < percent; };
    player.onQuestion = [&](int) {
        const int r = int(dice() % 100);
        return r < 86   ? ScriptedPlayer::Move::Correct
               : r < 96 ? ScriptedPlayer::Move::Wrong
                        : ScriptedPlayer::Move::WalkAway;
    };
    int games = 0;
    QString broken;
    QSet<quintptr> stackAtFirstQuestion;
    bool newGameComing = true;
    f.platform.setTimeLimit(std::numeric_limits<qint64>::max());
    f.platform.setAfterEvent([&] {
        if (broken.isEmpty())
            broken = brokenInvariant(f);
    });
    f.platform.setPlayer([&] {
        f.platform.sounds.clear(); // keeps the log short; the invariant looks at the last request only
        const QString dialogText = f[QStringLiteral("Lblmsg")].text;
        if (f[QStringLiteral("FrmMsgbox")].visible && (dialogText == QStringLiteral("تبدأ مرة أخري") ||
                                                       dialogText == QStringLiteral(" هل تبدأ من جديد ؟ ")))
            newGameComing = true;
        if (newGameComing && f.state.Level == 1 && f.state.QuestionActive == 1) {
            newGameComing = false;
            ++games;
            int marker = 0;
            stackAtFirstQuestion.insert(reinterpret_cast<quintptr>(&marker));
            player.playAgain = {games < Games};
            player.confirmAnswers = {!roll(10)};
            player.walkAwayAnswers = {!roll(20)};
        }
        // Now and then the options change in the middle of a game.
        if (roll(1)) {
            const char* items[] = {"msoff", "mson", "mconon", "mconoff", "mtr1", "mtr2"};
            f.game->click(QString::fromLatin1(items[dice() % 6]));
        }
        if (roll(2))
            f.game->mouseMove(QString::fromLatin1(dice() % 2 ? "Imaansb" : "FrmBoard2"));
        return player();
    });
    f.game->Load();

    QVERIFY2(broken.isEmpty(), qPrintable(broken));
    QCOMPARE(games, Games);
    QVERIFY(f.platform.ended());
    // Each new game starts from the same stack depth: no ended game lingers beneath it.
    QCOMPARE(stackAtFirstQuestion.size(), 1);
    QVERIFY2(f.platform.deepestWait() <= 4, qPrintable(QString::number(f.platform.deepestWait())));
}

QTEST_GUILESS_MAIN(ManyGamesTest)
#include "tst_manygames.moc"
