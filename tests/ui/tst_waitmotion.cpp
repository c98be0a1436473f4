// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stage moves while the game makes the player wait, and only then: the
// waits told from the board model through whole games, and the motion's
// widget and frame timer on the board.

#include "WindowsFixture.h"
#include "game/Pictures.h"
#include "support/ScriptedPlayer.h"
#include "ui/Zoom.h"
#include "ui/controls/ControlLook.h"
#include "ui/controls/WaitMotion.h"
#include "ui/windows/BoardWindow.h"

#include <QMap>
#include <QSet>
#include <QTest>

using namespace zenvara;
using namespace zenvara::test;

Q_DECLARE_METATYPE(WaitScene)

namespace {

// How long each scene lasted, in virtual milliseconds, run by run.
using SceneSpans = QMap<WaitScene, QList<qint64>>;

} // namespace

class WaitMotionTest : public QObject {
    Q_OBJECT
private slots:
    // A won game in which the friend is called on question 3 and the audience
    // asked on question 4. Whenever the player has something to do (an open
    // question, the final-answer prompt, a dialog) no scene shows; each wait
    // shows its scene exactly as long as the game pauses.
    void scenesLastAsLongAsTheWaits_data() {
        QTest::addColumn<bool>("soundOn");
        QTest::newRow("sound on") << true;
        QTest::newRow("sound off") << false;
    }
    void scenesLastAsLongAsTheWaits() {
        QFETCH(bool, soundOn);
        GameFixture f;
        ScriptedPlayer player(f);
        QSet<int> helped;
        player.onQuestion = [&](int level) {
            if (helped.contains(level) || (level != 3 && level != 4))
                return ScriptedPlayer::Move::Correct;
            helped.insert(level);
            return level == 3 ? ScriptedPlayer::Move::CallFriend : ScriptedPlayer::Move::AskAudience;
        };
        SceneSpans spans;
        WaitScene shown = WaitScene::None;
        qint64 since = 0;
        int askedWhileMoving = 0;
        // Looks at the board whenever the game has processed events.
        const auto look = [&] {
            const WaitScene scene = waitSceneOf(f.board);
            const bool questionOpen = f.state.QuestionActive == 1 && f.state.InputOn == 1 &&
                                      f.state.ChosenAnswer == 0 && f.board[Control::LblQuestion].visible &&
                                      f.board[Control::LblQuestion].fontSize != 24;
            const bool asked = questionOpen || f.board[Control::Imayes].visible ||
                               f.board[Control::FrmMsgbox].visible;
            if (asked && scene != WaitScene::None)
                ++askedWhileMoving;
            if (scene != shown) {
                if (shown != WaitScene::None)
                    spans[shown].append(f.platform.now() - since);
                shown = scene;
                since = f.platform.now();
            }
        };
        bool switched = false;
        f.platform.setPlayer([&] {
            look();
            if (!switched && !soundOn) {
                // Switched off from the menu during the opening, whose pause has begun.
                switched = true;
                f.game->click(Control::msoff);
                return true;
            }
            return player();
        });
        f.platform.setAfterEvent(look);
        f.game->Load();
        QVERIFY(f.platform.ended());
        QCOMPARE(askedWhileMoving, 0);

        // The opening and, with sound, the fourteen jingles before questions 2 to 15.
        QList<qint64> questionToCome(soundOn ? 14 : 0, 3700);
        questionToCome.prepend(6400);
        QCOMPARE(spans.value(WaitScene::QuestionToCome), questionToCome);
        QCOMPARE(spans.value(WaitScene::AudienceVoting), soundOn ? QList<qint64>{5550} : QList<qint64>());
        const QList<qint64> ringing = spans.value(WaitScene::FriendRinging);
        QCOMPARE(ringing.size(), soundOn ? 1 : 0);
        for (const qint64 ms : ringing)
            QVERIFY2(ms >= 3700 && ms <= 6199, qPrintable(QString::number(ms)));
        // The verdict stands through the chime (with sound) and the pause before the prize.
        const QList<qint64> right = spans.value(WaitScene::RightAnswer);
        QCOMPARE(right.size(), 15);
        for (const qint64 ms : right)
            QCOMPARE(ms, soundOn ? 820 + 1500 : 1500);
        QCOMPARE(spans.value(WaitScene::PrizeWon), QList<qint64>(15, 2000));
    }

    // On the board: the motion lies over the control of its scene at the
    // window's zoom, its frame timer runs only while a scene shows, and the
    // change that ends the wait stops and hides it at once.
    void motionRunsOnlyThroughTheWait_data() {
        QTest::addColumn<double>("zoom");
        QTest::newRow("1x") << 1.0;
        QTest::newRow("2x") << 2.0;
    }
    void motionRunsOnlyThroughTheWait() {
        QFETCH(double, zoom);
        WindowsFixture f;
        QVERIFY(f.windows.zoom().set(zoom));
        f.board.setVisible(Control::FrmBoard2, true);
        QVERIFY(QTest::qWaitForWindowExposed(&f.windows.board()));
        auto* motion = f.windows.board().findChild<WaitMotion*>();
        QVERIFY(motion);
        QVERIFY(!motion->moving());

        // The jingle: the tune items kept still, the question panel empty.
        f.board.setVisible(Control::LblQuestion, false);
        f.board.setEnabled(Control::mtr1, false);
        f.board.setEnabled(Control::mtr2, false);
        QCOMPARE(motion->scene(), WaitScene::QuestionToCome);
        QVERIFY(motion->moving());
        QVERIFY(motion->isVisible());
        QCOMPARE(motion->geometry(), pixelRect(f.board[Control::Imaquest], zoom));
        // The light passes behind the question's text.
        const QWidget* question = f.windows.board().findChild<QWidget*>(controlName(Control::LblQuestion));
        const QObjectList& pile = motion->parentWidget()->children();
        QCOMPARE(pile.indexOf(motion) + 1, pile.indexOf(question));
        QTest::qWait(3 * WaitMotion::FrameMs);

        // The question comes: the wait is over.
        f.board.setEnabled(Control::mtr1, true);
        QVERIFY(!motion->moving());
        QVERIFY(!motion->isVisible());
        f.board.setText(Control::LblQuestion, QStringLiteral("ما وحدة الكثافة؟"));
        f.board.setVisible(Control::LblQuestion, true);
        QCOMPARE(motion->scene(), WaitScene::None);
        QVERIFY(!motion->moving());

        // The friend's telephone rings: rings around its icon, with room to spread.
        f.board.setVisible(Control::Imagraph, false);
        f.board.setVisible(Control::Imapafper, false);
        f.board.setPicture(Control::Imapaf, pictureOf(Control::Imapaf, Look::Spent));
        f.board.setEnabled(Control::mtr1, false);
        QCOMPARE(motion->scene(), WaitScene::FriendRinging);
        QVERIFY(motion->moving());
        QVERIFY(motion->geometry().contains(pixelRect(f.board[Control::Imapaf], zoom)));
        QVERIFY(motion->geometry() != pixelRect(f.board[Control::Imapaf], zoom));
        f.board.setVisible(Control::Imapafper, true);
        QVERIFY(!motion->moving());
    }
};

QTEST_MAIN(WaitMotionTest)
#include "tst_waitmotion.moc"
