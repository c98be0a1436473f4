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
    f.state.QuestionActive = 1;
    f.state.InputOn = 1;
    f.state.CorrectAnswer = QStringLiteral("3");
    f.state.AnswerAOn = f.state.AnswerBOn = f.state.AnswerCOn = f.state.AnswerDOn = 1;
    f.board.setPicture(QStringLiteral("Imaansa"), QStringLiteral("Imaansas"));
    f.board.setForeColor(QStringLiteral("Lbla"), Colour::Black);
    f.board.setPicture(QStringLiteral("Ima5050"), QStringLiteral("Ima5050h"));
    f.board.setForeColor(QStringLiteral("LblQuit"), Colour::Red);
    f.board.setPicture(QStringLiteral("Imayes"), QStringLiteral("Imayon"));
}

} // namespace

void AnswerInputTest::hoverGuards_data() {
    QTest::addColumn<QString>("control");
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
    QTest::newRow("panel B moves the highlight")     << "Imaansb" << 0 << 1 << 0 << 1 << 0 << 0 << a << bs << rest << yon << true;
    QTest::newRow("label B as its panel")            << "Lblb"    << 0 << 1 << 0 << 1 << 0 << 0 << a << bs << rest << yon << true;
    QTest::newRow("removed answer ignores pointer")  << "Imaansb" << 0 << 1 << 0 << 0 << 0 << 0 << as << b << lit << yon << true;
    QTest::newRow("lifeline running")                << "Imaansb" << 0 << 0 << 0 << 1 << 0 << 0 << as << b << lit << yon << true;
    QTest::newRow("between questions")               << "Imaansb" << 1 << 1 << 0 << 1 << 0 << 0 << as << b << lit << yon << true;
    QTest::newRow("prompt up keeps the highlight")   << "Imaansb" << 0 << 1 << 1 << 1 << 0 << 0 << as << b << rest << yon << true;
    QTest::newRow("spent fifty-fifty rests spent")   << "Imaansb" << 0 << 1 << 0 << 1 << 0 << 1 << a << bs << spent << yon << true;
    QTest::newRow("board clears everything")         << "FrmBoard2" << 0 << 1 << 0 << 1 << 0 << 0 << a << b << rest << yoff << false;
    QTest::newRow("board, answer taken")             << "FrmBoard2" << 0 << 1 << 0 << 1 << 2 << 0 << as << b << lit << yon << true;
    QTest::newRow("board, between questions")        << "FrmBoard2" << 1 << 1 << 0 << 1 << 0 << 0 << as << b << lit << yon << true;
    QTest::newRow("board, prompt up")                << "FrmBoard2" << 0 << 1 << 1 << 1 << 0 << 0 << as << b << rest << yoff << true;
    QTest::newRow("question frame")                  << "Imaquest" << 0 << 1 << 0 << 1 << 0 << 0 << a << b << rest << yon << true;
    QTest::newRow("question frame, answer taken")    << "Imaquest" << 0 << 1 << 0 << 1 << 2 << 0 << a << b << rest << yon << true;
    QTest::newRow("question frame, between")         << "Imaquest" << 1 << 1 << 0 << 1 << 0 << 0 << as << b << lit << yon << true;
    QTest::newRow("question label")                  << "LblQuestion" << 0 << 1 << 0 << 1 << 0 << 0 << a << b << rest << yoff << true;
    QTest::newRow("question label, prompt up")       << "LblQuestion" << 0 << 1 << 1 << 1 << 0 << 0 << as << b << rest << yoff << true;
    QTest::newRow("question label, between")         << "LblQuestion" << 1 << 1 << 0 << 1 << 0 << 0 << as << b << lit << yon << true;
    // clang-format on
}

void AnswerInputTest::hoverGuards() {
    QFETCH(QString, control);
    QFETCH(int, hoverLock);
    QFETCH(int, inputOn);
    QFETCH(int, answerLocked);
    QFETCH(int, answerBOn);
    QFETCH(int, chosen);
    QFETCH(int, fiftyUsed);
    GameFixture f;
    putHighlightedQuestion(f);
    f.state.HoverLock = qint16(hoverLock);
    f.state.InputOn = qint16(inputOn);
    f.state.AnswerLocked = qint16(answerLocked);
    f.state.AnswerBOn = qint16(answerBOn);
    f.state.ChosenAnswer = qint16(chosen);
    f.state.FiftyUsed = qint16(fiftyUsed);

    f.game->mouseMove(control);

    QTEST(f[QStringLiteral("Imaansa")].picture, "panelA");
    QTEST(f[QStringLiteral("Imaansb")].picture, "panelB");
    QTEST(f[QStringLiteral("Ima5050")].picture, "fiftyIcon");
    QTEST(f[QStringLiteral("Imayes")].picture, "yesIcon");
    QTEST(f[QStringLiteral("LblQuit")].foreColor == Colour::Red, "quitRed");
    // A highlighted panel always has black text, a resting one white.
    QCOMPARE(f[QStringLiteral("Lblb")].foreColor,
             f[QStringLiteral("Imaansb")].picture.endsWith(u's') ? Colour::Black : Colour::White);
}

void AnswerInputTest::clickGuards_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("questionActive");
    QTest::addColumn<int>("inputOn");
    QTest::addColumn<int>("answerBOn");
    QTest::addColumn<int>("answerLocked");
    QTest::addColumn<int>("chosen");
    QTest::newRow("panel B taken") << "Imaansb" << 1 << 1 << 1 << 0 << 2;
    QTest::newRow("label B taken") << "Lblb" << 1 << 1 << 1 << 0 << 2;
    QTest::newRow("no question open") << "Imaansb" << 0 << 1 << 1 << 0 << 0;
    QTest::newRow("lifeline running") << "Imaansb" << 1 << 0 << 1 << 0 << 0;
    QTest::newRow("answer removed") << "Lblb" << 1 << 1 << 0 << 0 << 0;
    QTest::newRow("prompt already up") << "Imaansb" << 1 << 1 << 1 << 1 << 0;
}

void AnswerInputTest::clickGuards() {
    QFETCH(QString, control);
    QFETCH(int, questionActive);
    QFETCH(int, inputOn);
    QFETCH(int, answerBOn);
    QFETCH(int, answerLocked);
    GameFixture f;
    putHighlightedQuestion(f);
    f.state.ConfirmOn = 0;
    f.state.QuestionActive = qint16(questionActive);
    f.state.InputOn = qint16(inputOn);
    f.state.AnswerBOn = qint16(answerBOn);
    f.state.AnswerLocked = qint16(answerLocked);

    f.game->click(control);

    QTEST(int(f.state.ChosenAnswer), "chosen");
    if (f.state.ChosenAnswer == 2 && control.startsWith(QLatin1String("Lbl"))) {
        // A click on the label shows the answer as chosen even without hover.
        QCOMPARE(f[QStringLiteral("Imaansb")].picture, QStringLiteral("Imaansbs"));
        QCOMPARE(f[QStringLiteral("Lblb")].foreColor, Colour::Black);
    }
}

void AnswerInputTest::confirmationNoThenYes() {
    GameFixture f;
    ScriptedPlayer player(f);
    player.confirmAnswers = {false, true};
    player.onQuestion = [](int level) {
        return level == 1 ? ScriptedPlayer::Move::Correct : ScriptedPlayer::Move::Wrong;
    };
    int prompts = 0;
    bool checkedAfterNo = false;
    f.platform.setPlayer([&] {
        if (f[QStringLiteral("Imayes")].visible) {
            ++prompts;
            [&] {
                QVERIFY(f[QStringLiteral("Imafa")].visible && f[QStringLiteral("Imano")].visible);
                QCOMPARE(f[QStringLiteral("Imafa")].picture, QStringLiteral("Imafinanson"));
                QCOMPARE(f.state.AnswerLocked, qint16(1));
                QCOMPARE(f.state.ChosenAnswer, qint16(0));
            }();
        } else if (prompts == 1 && !checkedAfterNo) {
            checkedAfterNo = true;
            [&] {
                QCOMPARE(f.state.ChosenAnswer, qint16(0));
                QCOMPARE(f.state.QuestionActive, qint16(1));
                QCOMPARE(f.state.AnswerLocked, qint16(0));
                QVERIFY(!f[QStringLiteral("Imafa")].visible);
            }();
        }
        return player();
    });
    f.game->Load();
    QVERIFY(checkedAfterNo);
    // No, then Yes at question 1; Yes at question 2.
    QCOMPARE(prompts, 3);
    QCOMPARE(f.state.Level, qint16(2));
}

void AnswerInputTest::promptHidesAndRestoresFriendPanelAndPollChart() {
    GameFixture f;
    putHighlightedQuestion(f);
    f.state.ConfirmOn = 1;
    f.state.FriendThisQuestion = 1;
    f.state.PollThisQuestion = 1;
    f.state.PollVotes = {0, 55, 30, 15, 0};
    for (const char* control : {"Lblpafout", "Lblpafin", "Imapafper"})
        f.board.setVisible(QString::fromLatin1(control), true);
    QList<int> countsDuringPrompt;
    bool friendShownDuringPrompt = true;
    f.platform.setPlayer([&] {
        for (const char* column : {"Lblcola", "Lblcolb", "Lblcolc", "Lblcold"})
            countsDuringPrompt.append(f[QString::fromLatin1(column)].count);
        friendShownDuringPrompt = f[QStringLiteral("Lblpafin")].visible;
        f.game->click(QStringLiteral("Imano"));
        return true;
    });
    f.game->click(QStringLiteral("Imaansb"));

    QCOMPARE(countsDuringPrompt, (QList<int>{0, 0, 0, 0}));
    QVERIFY(!friendShownDuringPrompt);
    const int counts[] = {f[QStringLiteral("Lblcola")].count, f[QStringLiteral("Lblcolb")].count,
                          f[QStringLiteral("Lblcolc")].count, f[QStringLiteral("Lblcold")].count};
    QCOMPARE((QList<int>{counts[0], counts[1], counts[2], counts[3]}), (QList<int>{55, 30, 15, 0}));
    QVERIFY(f[QStringLiteral("Imagraph")].visible && f[QStringLiteral("Lblg(3)")].visible);
    QVERIFY(f[QStringLiteral("Lblpafin")].visible && f[QStringLiteral("Imapafper")].visible);
    QCOMPARE(f.state.ChosenAnswer, qint16(0));
}

void AnswerInputTest::confirmationMenuSwitchesTheOption() {
    GameFixture f;
    f.state.ConfirmOn = 1;
    f.board.setEnabled(QStringLiteral("mconon"), false);
    f.game->click(QStringLiteral("mconoff"));
    QCOMPARE(f.state.ConfirmOn, qint16(0));
    QVERIFY(f[QStringLiteral("mconon")].enabled && !f[QStringLiteral("mconoff")].enabled);
    f.game->click(QStringLiteral("mconon"));
    QCOMPARE(f.state.ConfirmOn, qint16(1));
    QVERIFY(!f[QStringLiteral("mconon")].enabled && f[QStringLiteral("mconoff")].enabled);
}

QTEST_GUILESS_MAIN(AnswerInputTest)
#include "tst_answerinput.moc"
