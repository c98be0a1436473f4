// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/GameFixture.h"

#include <QTest>

using namespace zenvara;
using namespace zenvara::test;

// Clicks the sound and tune items of the menu and checks what follows: the stored choice, the
// enabled items, the repeat timers and the sounds asked for. The table-driven test sets a state
// with apply(), clicks one item and reads the menu back through enabledItems(); the others click
// several items, let the platform's clock run or watch the game from a hook. Each test builds its
// own fixture, so nothing carries over between them.
class SoundOptionsTest : public QObject {
    Q_OBJECT
private slots:
    void menuItem_data();
    void menuItem();
    void tuneChosenWhileSilentStartsWithSound();
    void repeatTimersRestartTheirTune();
    void requestsWhileSoundIsOffAreSilence();
    void tuneItemsAreKeptStillDuringTheJingles();
};

namespace {

// Menu states as "sound tune mson msoff mtr1 mtr2" with the repeat timer that runs.
struct MenuState {
    int soundOn;
    int tune;
    QString enabledItems;           // the enabled items of mson, msoff, mtr1, mtr2
    std::optional<Timer> repeating; // Timer2, Timer3 or none
};

// Sets the state directly instead of clicking towards it, because menuItem() counts the sounds
// from the start and a click in the setup could add one.
void apply(GameFixture& f, const MenuState& m) {
    f.state.SoundOn = qint16(m.soundOn);
    f.state.TuneChoice = qint16(m.tune);
    // Items not named are disabled, not left alone: "msoff mtr2" turns mson and mtr1 off.
    for (const Control item : {Control::mson, Control::msoff, Control::mtr1, Control::mtr2})
        f.board.setEnabled(item, m.enabledItems.split(u' ').contains(controlName(item)));
    // 1000 is neither of the intervals menuItem() expects, so a timer left from the setup cannot
    // pass for one the click started.
    if (m.repeating)
        f.platform.startTimer(*m.repeating, 1000);
}

// The order is fixed by the loop, so expected strings must name the items as mson, msoff, mtr1,
// mtr2.
QString enabledItems(const GameFixture& f) {
    QStringList items;
    for (const Control item : {Control::mson, Control::msoff, Control::mtr1, Control::mtr2})
        if (f[item].enabled)
            items.append(controlName(item));
    return items.join(u' ');
}

} // namespace

// Lets QFETCH and the data columns carry a MenuState; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(MenuState)

void SoundOptionsTest::menuItem_data() {
    QTest::addColumn<MenuState>("before");
    QTest::addColumn<Control>("item");
    QTest::addColumn<MenuState>("after");
    QTest::addColumn<int>("sound"); // the sound requested, 0 for none

    // clang-format off
    QTest::newRow("sound off while tune 1 repeats")
        << MenuState{1, 1, "msoff mtr2", Timer::Timer2} << Control::msoff << MenuState{0, 1, "mson mtr2", {}} << 112;
    QTest::newRow("sound on with tune 1")
        << MenuState{0, 1, "mson mtr2", {}} << Control::mson << MenuState{1, 1, "msoff mtr2", Timer::Timer2} << 107;
    QTest::newRow("sound on with tune 2")
        << MenuState{0, 2, "mson mtr1", {}} << Control::mson << MenuState{1, 2, "msoff mtr1", Timer::Timer3} << 108;
    QTest::newRow("tune 2 while sound on")
        << MenuState{1, 1, "msoff mtr2", Timer::Timer2} << Control::mtr2 << MenuState{1, 2, "msoff mtr1", Timer::Timer3} << 108;
    QTest::newRow("tune 1 while sound on")
        << MenuState{1, 2, "msoff mtr1", Timer::Timer3} << Control::mtr1 << MenuState{1, 1, "msoff mtr2", Timer::Timer2} << 107;
    QTest::newRow("tune 2 while sound off only records it")
        << MenuState{0, 1, "mson mtr2", {}} << Control::mtr2 << MenuState{0, 2, "mson mtr1", {}} << 0;
    // Tune 1 is already the stored choice but both tune items are enabled and no timer runs; the
    // click must still start 107 and Timer2.
    QTest::newRow("first tune choice at start")
        << MenuState{1, 1, "msoff mtr1 mtr2", {}} << Control::mtr1 << MenuState{1, 1, "msoff mtr2", Timer::Timer2} << 107;
    // clang-format on
}

void SoundOptionsTest::menuItem() {
    QFETCH(MenuState, before);
    QFETCH(Control, item);
    QFETCH(MenuState, after);
    QFETCH(int, sound);
    GameFixture f;
    apply(f, before);

    f.game->click(item);

    QCOMPARE(int(f.state.SoundOn), after.soundOn);
    QCOMPARE(int(f.state.TuneChoice), after.tune);
    QCOMPARE(enabledItems(f), after.enabledItems);
    // Both timers are checked, so a change of tune must also stop the old one. With no expected
    // timer both comparisons want false.
    QCOMPARE(f.platform.timerRunning(Timer::Timer2), after.repeating == Timer::Timer2);
    QCOMPARE(f.platform.timerRunning(Timer::Timer3), after.repeating == Timer::Timer3);
    if (after.repeating)
        QCOMPARE(f.platform.timerInterval(*after.repeating),
                 after.repeating == Timer::Timer2 ? 13000 : 10000);
    QCOMPARE(f.platform.sounds.size(), sound == 0 ? 0 : 1);
    if (sound != 0)
        QCOMPARE(f.platform.sounds.first().number, sound);
}

void SoundOptionsTest::tuneChosenWhileSilentStartsWithSound() {
    GameFixture f;
    apply(f, {1, 1, "msoff mtr1 mtr2", {}});
    f.game->click(Control::msoff);
    f.game->click(Control::mtr2);
    // The choice made in silence takes effect here: tune 2 gives 108 and Timer3, not the 107 and
    // Timer2 of the tune set at first.
    f.game->click(Control::mson);
    QCOMPARE(f.platform.sounds.last().number, 108);
    QVERIFY(f.platform.timerRunning(Timer::Timer3));
    QVERIFY(!f.platform.timerRunning(Timer::Timer2));
}

void SoundOptionsTest::repeatTimersRestartTheirTune() {
    GameFixture f;
    apply(f, {0, 1, "mson mtr2", {}});
    f.game->click(Control::mson);
    // Drops the request made by the click itself, leaving those of the timer at 13000 and 26000.
    f.platform.sounds.clear();
    f.platform.waitUntil([&] { return f.platform.now() >= 26000; });
    QCOMPARE(f.platform.sounds.size(), 2);
    QCOMPARE(f.platform.sounds[0].at, 13000);
    QCOMPARE(f.platform.sounds[0].number, 107);
    QCOMPARE(f.platform.sounds[1].at, 26000);
}

void SoundOptionsTest::requestsWhileSoundIsOffAreSilence() {
    GameFixture f;
    apply(f, {1, 2, "msoff mtr1", Timer::Timer3});
    f.game->click(Control::msoff);
    f.game->click(Control::mtr1);
    f.game->click(Control::mtr2);
    // Sound off asks for 112; a tune number from either later click would fail here.
    for (const auto& request : f.platform.sounds)
        QCOMPARE(request.number, 112);
}

void SoundOptionsTest::tuneItemsAreKeptStillDuringTheJingles() {
    GameFixture f;
    QStringList duringOpening, atFirstQuestion;
    f.platform.setPlayer([&] {
        // The isEmpty() guards keep the first snapshot of each moment, however often the hook is
        // called.
        if (f.state.Level == 0 && duringOpening.isEmpty())
            duringOpening.append(enabledItems(f));
        if (f.state.QuestionActive == 1 && atFirstQuestion.isEmpty())
            atFirstQuestion.append(enabledItems(f));
        return false;
    });
    f.platform.setTimeLimit(8000);
    // The exception is the expected way out of Load(); the snapshots outlive it as locals of the
    // test.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, f.game->Load());
    QCOMPARE(duringOpening, QStringList{QStringLiteral("msoff")});
    // Both items were enabled at start; the later one comes back.
    QCOMPARE(atFirstQuestion, QStringList{QStringLiteral("msoff mtr2")});
}

QTEST_GUILESS_MAIN(SoundOptionsTest)
#include "tst_soundoptions.moc"
