// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's window icon: the artwork rendered at build time, one file
// per size, at every size a desktop asks for.

#include "platform/ProgramStyle.h"
#include "ui/ProgramIcon.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTest>

class ProgramIconTest : public QObject {
    Q_OBJECT

private slots:
    // Reading the icon loads no image format plugin (first, while none is
    // loaded): the built-in PNG reader is all it needs.
    void loadsNoImageFormatPlugin() {
        QVERIFY(!zenvara::programIcon().isNull());
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("libQt6Gui"));
        QVERIFY2(!mapped.contains("/imageformats/"), "an image format plugin was loaded");
    }

    // Each size is the artwork itself: a transparent corner outside the
    // rounded tile, the violet tile, and the gold dot of the question mark.
    void drawnAtEverySize_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("menu") << 16;
        QTest::newRow("task bar") << 48;
        QTest::newRow("largest a window carries") << 128;
    }
    void drawnAtEverySize() {
        QFETCH(int, size);
        const QImage image = zenvara::programIcon().pixmap(size, size).toImage();
        QCOMPARE(image.size(), QSize(size, size));
        const auto at = [&](double x, double y) { return image.pixelColor(int(x * size), int(y * size)); };

        QCOMPARE(at(0, 0).alpha(), 0);
        const QColor tile = at(0.25, 0.5);
        QCOMPARE(tile.alpha(), 255);
        QVERIFY2(tile.blue() > tile.red() + 40 && tile.blue() > tile.green() + 60, qPrintable(tile.name()));
        const QColor dot = at(0.5, 0.775);
        QVERIFY2(dot.red() > 150 && dot.green() > 100 && dot.blue() < dot.green() - 50,
                 qPrintable(dot.name()));
    }

    // The program's style draws every standard icon as the desktop's style
    // does, but gives the menu bar's overflow button none.
    void styleLeavesOutOnlyTheOverflowIcon() {
        zenvara::ProgramStyle programStyle;
        const QStyle& style = programStyle;
        QVERIFY(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).isNull());
        for (const auto icon :
             {QStyle::SP_MessageBoxQuestion, QStyle::SP_DialogYesButton, QStyle::SP_ArrowBack})
            QVERIFY(!style.standardIcon(icon).pixmap(32).isNull());
    }
};

QTEST_MAIN(ProgramIconTest)
#include "tst_programicon.moc"
