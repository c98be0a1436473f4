// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Random.h"

#include <QSet>
#include <QTest>

using namespace zenvara;

// The seed of a real game: the time of day to the millisecond, mixed with the
// process id, so two pupils who start the game together draw differently.
class RandomSeedTest : public QObject {
    Q_OBJECT
private slots:
    void startsTogetherYetDiffer_data() {
        QTest::addColumn<quint32>("msA");
        QTest::addColumn<quint32>("pidA");
        QTest::addColumn<quint32>("msB");
        QTest::addColumn<quint32>("pidB");
        const quint32 ten = 10 * 3600 * 1000;
        QTest::newRow("same process, 1 ms apart in one second") << ten << 700u << ten + 1 << 700u;
        QTest::newRow("same process, 999 ms apart in one second") << ten << 700u << ten + 999 << 700u;
        QTest::newRow("same millisecond, neighbouring processes") << ten << 700u << ten << 701u;
        QTest::newRow("same millisecond, processes far apart") << ten << 700u << ten << 4194304u + 700u;
        QTest::newRow("midnight, neighbouring processes") << 0u << 1u << 0u << 2u;
        QTest::newRow("last millisecond of the day and the first") << 86399999u << 9u << 0u << 9u;
    }
    void startsTogetherYetDiffer() {
        QFETCH(quint32, msA);
        QFETCH(quint32, pidA);
        QFETCH(quint32, msB);
        QFETCH(quint32, pidB);
        QVERIFY(seedFromTimeOfDay(msA, pidA) != seedFromTimeOfDay(msB, pidB));
        // Different seeds give different games: the first draws differ.
        Random a(seedFromTimeOfDay(msA, pidA));
        Random b(seedFromTimeOfDay(msB, pidB));
        QList<int> drawsA, drawsB;
        for (int i = 0; i < 8; ++i) {
            drawsA << a.upTo(15);
            drawsB << b.upTo(15);
        }
        QVERIFY(drawsA != drawsB);
    }

    // A whole class in one second: every millisecond of it and every process
    // id of a busy machine gets its own seed.
    void noTwoSeedsAlikeInOneSecond() {
        QSet<quint32> seeds;
        const quint32 second = 8 * 3600 * 1000;
        for (quint32 ms = second; ms < second + 1000; ++ms)
            for (quint32 pid = 1000; pid < 1040; ++pid)
                seeds.insert(seedFromTimeOfDay(ms, pid));
        QCOMPARE(seeds.size(), 1000 * 40);
    }
};

QTEST_GUILESS_MAIN(RandomSeedTest)
#include "tst_randomseed.moc"
