// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/questions/QuestionBank.h"
#include "support/GameFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace zenvara;
using namespace zenvara::test;

// The board's load step up to the first question on the board.
class BoardLoadTest : public QObject {
    Q_OBJECT
private slots:
    void firstQuestionIsOnTheBoardAfterLoad();
    void laddersAndBannersStandInPlace();
    void badRecordEndsTheProgramBeforeAnyGame();
};

namespace {

// Runs the load step until the first question waits for its answer.
void loadToFirstQuestion(GameFixture& f) {
    // Load works through the whole game, so throwing from the player is how the helper leaves it
    // midway. The fixture keeps the board and state as they stood at that moment for the checks
    // that follow.
    f.platform.setPlayer([&] {
        if (f.state.QuestionActive == 1)
            throw std::logic_error("first question reached");
        return false;
    });
    // The exception is the expected way out; a Load that returns by itself fails here.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, f.game->Load());
}

// Record 7 is overwritten after the call to Questions, because a later call could replace the
// broken text again.
void bankWithBrokenSeventhRecord(GameState& state) {
    Questions(state);
    state.QuestionRecords[7] = QStringLiteral("07#####sb16");
}

} // namespace

void BoardLoadTest::firstQuestionIsOnTheBoardAfterLoad() {
    GameFixture f;
    loadToFirstQuestion(f);
    const GameState& s = f.state;

    QCOMPARE(f[Control::FrmBoard2].text,
             QStringLiteral("Zenvara (الصف الأول الإعدادي) (منهج العلوم الجديد2011)"));
    QVERIFY(f[Control::FrmBoard2].visible);
    // Compared as one list, so that a failure names the index of the first setting that differs.
    QCOMPARE((QList<int>{s.SoundOn, s.ConfirmOn, s.TuneChoice, s.InputOn, s.Level, s.QuestionActive}),
             (QList<int>{1, 1, 1, 1, 1, 1}));
    // The menu items of the settings in force are the disabled ones.
    for (const Control item : {Control::mexit, Control::mconoff, Control::msoff, Control::minfo})
        QVERIFY2(f[item].enabled, qPrintable(controlName(item)));
    for (const Control item : {Control::mconon, Control::mson})
        QVERIFY2(!f[item].enabled, qPrintable(controlName(item)));

    QCOMPARE(f[Control::LblQuestion].text, s.BankQuestion[1]);
    QCOMPARE(f[Control::LblQuestion].foreColor, Colour::White);
    // A size of 0 leaves the board's default font in force.
    QCOMPARE(f[Control::LblQuestion].fontSize, 0.0);
    const QStringList shown = {f[Control::Lbla].text, f[Control::Lblb].text, f[Control::Lblc].text,
                               f[Control::Lbld].text};
    // CorrectAnswer is text counting from 1 while the list counts from 0: "3" picks shown[2].
    // Whatever position was drawn, it must hold the bank's first answer.
    QCOMPARE(shown[s.CorrectAnswer.toInt() - 1], s.BankA[1]);
    // Both lists are sorted because the board may show the answers in another order than the bank.
    // Equal sorted lists mean that no answer was lost or shown twice.
    QStringList sortedShown = shown, stored = {s.BankA[1], s.BankB[1], s.BankC[1], s.BankD[1]};
    sortedShown.sort();
    stored.sort();
    QCOMPARE(sortedShown, stored);
    for (const Control hidden : {Control::Imacorrect, Control::Imaincorrect, Control::Imafa, Control::Imayes,
                                 Control::Imano, Control::LblQuit, Control::Lblpafout, Control::Lblpafin,
                                 Control::Imapafper, Control::Imagraph, Control::Lblg0})
        QVERIFY2(!f[hidden].visible, qPrintable(controlName(hidden)));
    QCOMPARE(f[Control::Lblcola].count, 0);
    QVERIFY(QFile::exists(s.DataPath));
    QCOMPARE(f[Control::FrmMsgbox].picture, QStringLiteral("Imamb1"));
    QCOMPARE(f[Control::ImaWW].picture, QStringLiteral("Imaw"));
}

void BoardLoadTest::laddersAndBannersStandInPlace() {
    GameFixture f;
    loadToFirstQuestion(f);
    for (int i = 1; i <= 15; ++i) {
        const ControlView& step = f[ladderStep(i)];
        // Each step sits 190 above the one before it: step 2 at 3770, step 15 at 3960 - 2660 =
        // 1300.
        QCOMPARE(step.top, 3960 - 190 * (i - 1));
        QCOMPARE(step.left, 6760);
        QCOMPARE(step.picture, controlName(ladderStep(i)));
    }
    // Named directly and not through ladderStep, so a mapping that runs the wrong way round would
    // show here.
    QCOMPARE(f[Control::Imamo15].top, 1300);
    // Centred on the 9285 x 7485 client area, 98 twips below its middle.
    for (const Control banner : {Control::Imacorrect, Control::Imaincorrect}) {
        // The halves are whole numbers, 4642 and 3742. Less half the banner, 1560 and 510, they
        // give left 3082 and top 3232 + 98 = 3330.
        QCOMPARE(f[banner].left, 4642 - 1560);
        QCOMPARE(f[banner].top, 3742 - 510 + 98);
    }
    QCOMPARE(f.platform.timerInterval(Timer::Timer5), 1000);
    QCOMPARE(f.platform.timerInterval(Timer::Timer6), 1500);
    QCOMPARE(f.platform.timerInterval(Timer::Timer7), 1250);
}

void BoardLoadTest::badRecordEndsTheProgramBeforeAnyGame() {
    GameFixture f(&bankWithBrokenSeventhRecord);
    // No player is set, as the program has to end before a question needs one.
    f.game->Load();
    QVERIFY(f.platform.ended());
    QCOMPARE(f.platform.messageBoxes.size(), 1);
    QCOMPARE(f.platform.messageBoxes[0].text,
             QStringLiteral("في هذه المرة فقط يرجي حذف الملف الذي بداية اسمه هو vex"));
    QCOMPARE(f.platform.messageBoxes[0].caption, QStringLiteral("خطأ"));
    QCOMPARE(f.platform.messageBoxes[0].style, 16);
    QVERIFY(f.platform.sounds.isEmpty()); // no game, not even its opening jingle
    QCOMPARE(f.state.Level, qint16(0));
    // Passes if no path was chosen or if nothing was written to it; the folder listing below also
    // catches a file under another name.
    QVERIFY(f.state.DataPath.isEmpty() || !QFile::exists(f.state.DataPath));
    QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files).size(), 0);
}

QTEST_GUILESS_MAIN(BoardLoadTest)
#include "tst_boardload.moc"
