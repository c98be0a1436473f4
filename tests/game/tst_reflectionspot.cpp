// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hidden spot on the board that starts the reflection: it shows as a
// small box, is disabled once the reflection runs, and reports why it cannot
// run in the standard message box, staying ready for another try.

#include "game/BoardDesign.h"
#include "support/GameFixture.h"

#include <QTest>

Q_DECLARE_METATYPE(zenvara::ReflectionError)

using namespace zenvara;
using namespace zenvara::test;

namespace {

const Control Spot = Control::Label4;

} // namespace

class ReflectionSpotTest : public QObject {
    Q_OBJECT
private slots:
    void designedTransparentInTheFrameColour() {
        GameFixture f;
        QVERIFY(!f[Spot].opaque);
        QVERIFY(f[Spot].enabled);
        QCOMPARE(f[Spot].backColor, Colour::WindowFrame);
        QCOMPARE(QRect(f[Spot].left, f[Spot].top, f[Spot].width, f[Spot].height),
                 QRect(7920, 6480, 855, 495));
    }

    void startsTheReflectionOnce() {
        GameFixture f;
        f.game->click(Spot);
        QCOMPARE(f.platform.reflectionAttaches, 1);
        QVERIFY(f[Spot].opaque);
        QCOMPARE(f[Spot].backColor, Colour::WindowFrame);
        QVERIFY(!f[Spot].enabled);
        QVERIFY(f.platform.messageBoxes.isEmpty());
        f.game->click(Spot);
        QCOMPARE(f.platform.reflectionAttaches, 1);
    }

    void reportsWhyItCannotRun_data() {
        QTest::addColumn<ReflectionError>("error");
        QTest::addColumn<QString>("description");
        QTest::newRow("already attached")
            << ReflectionError::onlyOneWindow() << "Only one window supported in this version";
        QTest::newRow("not a window") << ReflectionError::notAWindow() << "Not a valid window";
        QTest::newRow("no window can be made")
            << ReflectionError::couldNotCreateWindow() << "Could not create window";
    }
    void reportsWhyItCannotRun() {
        QFETCH(ReflectionError, error);
        QFETCH(QString, description);
        GameFixture f;
        f.platform.reflectionError = error;
        f.game->click(Spot);
        QCOMPARE(f.platform.messageBoxes.size(), 1);
        QCOMPARE(f.platform.messageBoxes[0].text, QStringLiteral("لا نستطيع عمل انعكاس\r\n") + description);
        QCOMPARE(f.platform.messageBoxes[0].style, 0); // an OK button only
        QVERIFY(f[Spot].opaque);
        QVERIFY(f[Spot].enabled);
        // The spot can be clicked again, and this time the reflection runs.
        f.platform.reflectionError.reset();
        f.game->click(Spot);
        QCOMPARE(f.platform.reflectionAttaches, 2);
        QVERIFY(!f[Spot].enabled);
        QCOMPARE(f.platform.messageBoxes.size(), 1);
    }

    // A reflection that ends by itself while it runs leaves the spot as a
    // failed start does: the player is told why and may start it again.
    void stoppedReflectionCanBeStartedAgain() {
        GameFixture f;
        f.game->click(Spot);
        QVERIFY(!f[Spot].enabled);
        f.game->reflectionStopped(ReflectionError::windowLost());
        QCOMPARE(f.platform.messageBoxes.size(), 1);
        QCOMPARE(f.platform.messageBoxes[0].text,
                 QStringLiteral("لا نستطيع عمل انعكاس\r\n") + ReflectionError::windowLost().description);
        QCOMPARE(f.platform.messageBoxes[0].style, 0);
        QVERIFY(f[Spot].enabled);
        QVERIFY(f[Spot].opaque);
        f.game->click(Spot);
        QCOMPARE(f.platform.reflectionAttaches, 2);
        QVERIFY(!f[Spot].enabled);
    }
};

QTEST_GUILESS_MAIN(ReflectionSpotTest)
#include "tst_reflectionspot.moc"
