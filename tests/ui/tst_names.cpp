// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowsFixture.h"
#include "game/Pictures.h"
#include "support/ScriptedPlayer.h"
#include "support/WindowsAccess.h"
#include "ui/windows/BackdropWindow.h"
#include "ui/windows/BoardWindow.h"
#include "ui/windows/InfoDialogWindow.h"

#include <QAction>
#include <QSet>
#include <QTest>
#include <random>

using namespace zenvara;
using namespace zenvara::test;

namespace {

// Every object name in the game's windows: their widgets and menu actions.
QSet<QString> namesInWindows(GameWindows& windows) {
    QSet<QString> names;
    for (QWidget* window :
         std::initializer_list<QWidget*>{&windows.board(), &TestAccess<GameWindows>::backdrop(windows),
                                         &TestAccess<GameWindows>::messageDialog(windows),
                                         &TestAccess<GameWindows>::infoDialog(windows)}) {
        names.insert(window->objectName());
        for (const QObject* child : window->findChildren<QObject*>())
            names.insert(child->objectName());
    }
    return names;
}

} // namespace

// The names of controls, pictures and handlers agree between the game, the
// windows and the picture store: a control the game writes is on a window,
// a click the game handles can reach it, and every picture the game shows
// is one the store can draw.
class NamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasItsName() {
        QSet<QString> names;
        for (int c = 0; c < ControlCount; ++c) {
            const QString name = controlName(Control(c));
            QVERIFY2(!name.isEmpty() && !names.contains(name), qPrintable(name));
            names.insert(name);
            QCOMPARE(controlNamed(name), std::optional<Control>(Control(c)));
        }
        QCOMPARE(controlName(ladderStep(15)), QStringLiteral("Imamo(15)"));
        QCOMPARE(controlName(percentLabel(0)), QStringLiteral("Lblg(0)"));
        for (const char* stranger : {"Imapafx", "imapaf", "Imamo(16)", "Lblg(4)", "", "PollChart"})
            QVERIFY2(!controlNamed(QString::fromLatin1(stranger)), stranger);
    }

    void windowsShowEveryControl() {
        WindowsFixture f;
        const QSet<QString> shown = namesInWindows(f.windows);
        for (int c = 0; c < ControlCount; ++c) {
            const Control control = Control(c);
            // The poll chart paints its four columns itself.
            if (control >= Control::Lblcola && control <= Control::Lblcold)
                continue;
            QVERIFY2(shown.contains(controlName(control)), qPrintable(controlName(control)));
        }
    }

    void everyHandledClickCanArrive() {
        WindowsFixture f;
        const QSet<QString> shown = namesInWindows(f.windows);
        int handled = 0;
        for (int c = 0; c < ControlCount; ++c) {
            if (!Game::actsOnClick(Control(c)))
                continue;
            ++handled;
            QVERIFY2(shown.contains(controlName(Control(c))), qPrintable(controlName(Control(c))));
        }
        // The answers' panels and labels, the confirmation, the lifelines,
        // the walk-away, the dialogs' buttons, the reflection spot and the
        // menu items with a command.
        QCOMPARE(handled, 8 + 2 + 3 + 1 + 5 + 1 + 8);
    }

    // Games with every kind of move, the dialogs and the menus: each picture
    // the model ever holds is one the store draws.
    void everyPictureTheGameShowsIsDrawn() {
        GameFixture f;
        ScriptedPlayer player(f);
        std::mt19937 dice(20261218);
        player.onQuestion = [&](int) {
            using Move = ScriptedPlayer::Move;
            const Move moves[] = {Move::Correct,  Move::Correct,    Move::Correct,    Move::Wrong,
                                  Move::WalkAway, Move::FiftyFifty, Move::CallFriend, Move::AskAudience};
            return moves[dice() % std::size(moves)];
        };
        QSet<QString> pictures;
        for (int c = 0; c < ControlCount; ++c)
            pictures.insert(f[Control(c)].picture);
        QObject::connect(&f.board, &BoardModel::changed,
                         [&](Control control) { pictures.insert(f[control].picture); });
        int games = 0;
        f.platform.setTimeLimit(std::numeric_limits<qint64>::max());
        f.platform.setPlayer([&] {
            if (f.state.Level == 1 && f.state.QuestionActive == 1 && f.state.ChosenAnswer == 0 &&
                player.playAgain.isEmpty()) {
                ++games;
                player.playAgain = {games < 60};
                // The pointer passes over everything that lights up.
                for (const Control control : {Control::Imaansa, Control::Lblb, Control::Ima5050,
                                              Control::Imapaf, Control::Imaata, Control::FrmBoard2})
                    f.game->mouseMove(control);
            }
            if (f[Control::Imayes].visible) {
                f.game->mouseMove(Control::Imayes);
                f.game->mouseMove(Control::Imano);
            }
            return player();
        });
        f.game->Load();
        QCOMPARE(games, 60);
        pictures.remove(QString());
        for (const QString& picture : std::as_const(pictures))
            QVERIFY2(TestAccess<PictureStore>::has(picture), qPrintable(picture));
        // Every look of every control that has looks.
        QStringList looks = {Picture::MessageDialog, Picture::QuestionIcon, Picture::NoticeIcon,
                             Picture::ReflectionSpot};
        for (int answer = 1; answer <= 4; ++answer)
            for (const Look look : {Look::Rest, Look::Lit, Look::Right, Look::Dark})
                looks.append(pictureOf(answerPanel(answer), look));
        for (const Control icon : {Control::Ima5050, Control::Imapaf, Control::Imaata})
            for (const Look look : {Look::Rest, Look::Lit, Look::Spent})
                looks.append(pictureOf(icon, look));
        for (int step = 1; step <= 15; ++step)
            looks << pictureOf(ladderStep(step)) << pictureOf(ladderStep(step), Look::Lit);
        for (const Control prompt : {Control::Imafa, Control::Imayes, Control::Imano})
            looks << pictureOf(prompt) << pictureOf(prompt, Look::Lit);
        for (const QString& picture : std::as_const(looks))
            QVERIFY2(TestAccess<PictureStore>::has(picture), qPrintable(picture));
    }
};

QTEST_MAIN(NamesTest)
#include "tst_names.moc"
