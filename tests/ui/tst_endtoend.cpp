#include "support/TestPlatform.h"
#include "ui/Program.h"
#include "ui/windows/BoardWindow.h"
#include "ui/windows/MessageDialogWindow.h"
#include "ui/windows/Windows.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace zenvara;

// Whole games on the real windows, played by mouse clicks on a clock that
// runs fifty times as fast.
class EndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void loseAtQuestionThreeByClicks();
    void walkAwayThenLeaveThroughTheMenu();

private:
    // Plays until the program ends; `act` is called every few milliseconds
    // and clicks what the board shows.
    void play(const std::function<void()>& act);
    QWidget* control(const QString& name);
    void clickControl(const QString& name);
    void clickDialogButton(const QString& name);
    bool dialogShows(const QString& button);

    std::unique_ptr<QTemporaryDir> folder_;
    bool ended_ = false;
    std::unique_ptr<Program> program_;
};

void EndToEndTest::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    ended_ = false;
    program_ = std::make_unique<Program>(QuestionSource(), KeptPictures(),
                                         testPlatform(folder_->path(), ended_, 0.02));
}

void EndToEndTest::cleanup() {
    program_.reset();
    folder_.reset();
}

void EndToEndTest::play(const std::function<void()>& act) {
    // The click runs from its own event, not inside the player's tick: a
    // handler may wait in a nested loop, and a timer does not tick again
    // while its own handler is still running.
    QTimer player;
    bool clickPending = false;
    player.setInterval(5);
    QObject::connect(&player, &QTimer::timeout, [&] {
        if (clickPending)
            return;
        clickPending = true;
        QTimer::singleShot(0, &player, [&] {
            clickPending = false;
            act();
        });
    });
    player.start();
    program_->run();
    QVERIFY(ended_);
}

QWidget* EndToEndTest::control(const QString& name) {
    return program_->windows().board().findChild<QWidget*>(name);
}

void EndToEndTest::clickControl(const QString& name) {
    QWidget* widget = control(name);
    QVERIFY2(widget && widget->isVisible(), qPrintable(name));
    QTest::mouseClick(widget, Qt::LeftButton);
}

bool EndToEndTest::dialogShows(const QString& button) {
    auto* widget = program_->windows().messageDialog().findChild<QWidget*>(button);
    return program_->windows().messageDialog().isVisible() && widget && widget->isVisible();
}

void EndToEndTest::clickDialogButton(const QString& name) {
    QTest::mouseClick(program_->windows().messageDialog().findChild<QWidget*>(name), Qt::LeftButton);
}

void EndToEndTest::loseAtQuestionThreeByClicks() {
    const GameState& s = program_->state();
    QStringList notices;
    play([&] {
        if (dialogShows(QStringLiteral("CmdOK"))) {
            notices.append(program_->model()[QStringLiteral("Lblmsg")].text);
            clickDialogButton(QStringLiteral("CmdOK"));
        } else if (dialogShows(QStringLiteral("CmdNo"))) {
            clickDialogButton(QStringLiteral("CmdNo"));
        } else if (control(QStringLiteral("Imayes"))->isVisible()) {
            clickControl(QStringLiteral("Imayes"));
        } else if (s.QuestionActive == 1 && s.ChosenAnswer == 0 &&
                   control(QStringLiteral("Lbla"))->isVisible()) {
            const int correct = s.CorrectAnswer.toInt();
            const int answer = s.Level < 3 ? correct : correct % 4 + 1;
            clickControl(QStringLiteral("Lbl") + QChar(u'a' + answer - 1));
        }
    });
    QCOMPARE(s.Level, qint16(3));
    QCOMPARE(notices, QStringList{QStringLiteral(" لا شيء  ")});
    QVERIFY(QFile::exists(s.DataPath));
    QVERIFY(s.DataPath.startsWith(folder_->path()));
}

void EndToEndTest::walkAwayThenLeaveThroughTheMenu() {
    const GameState& s = program_->state();
    bool walkedAway = false;
    bool exitChosen = false;
    play([&] {
        if (dialogShows(QStringLiteral("CmdOK"))) {
            clickDialogButton(QStringLiteral("CmdOK"));
        } else if (dialogShows(QStringLiteral("CmdYes"))) {
            // Yes to walking away, to playing again and to leaving.
            clickDialogButton(QStringLiteral("CmdYes"));
        } else if (control(QStringLiteral("Imayes"))->isVisible()) {
            clickControl(QStringLiteral("Imayes"));
        } else if (s.QuestionActive == 1 && s.ChosenAnswer == 0 &&
                   control(QStringLiteral("Lbla"))->isVisible()) {
            if (s.Level == 3 && !walkedAway) {
                walkedAway = true;
                clickControl(QStringLiteral("LblQuit"));
            } else if (walkedAway && !exitChosen) {
                exitChosen = true;
                program_->windows().board().findChild<QAction*>(QStringLiteral("mexit"))->trigger();
            } else {
                clickControl(QStringLiteral("Imaans") + QChar(u'a' + s.CorrectAnswer.toInt() - 1));
            }
        }
    });
    QVERIFY(walkedAway && exitChosen);
    QCOMPARE(s.Winnings, QStringLiteral("200 جنيه"));
    QCOMPARE(s.Level, qint16(1)); // left at the first question of the next game
    QFile file(s.DataPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count("\r\n"), 45);
}

QTEST_MAIN(EndToEndTest)
#include "tst_endtoend.moc"
