// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Arabic fonts the program carries: registered from inside the program,
// the board's in both weights, with the letters of the board's texts.
#include "ui/Fonts.h"
#include "ui/controls/ControlLook.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QResource>
#include <QTest>

using namespace zenvara;

Q_DECLARE_METATYPE(Face)

class TestBoardFont : public QObject {
    Q_OBJECT
private slots:
    void carriedFontIsRegisteredInBothWeights() {
        const QString family = boardFontFamily();
        QCOMPARE(family, QStringLiteral("Amiri"));
        QCOMPARE(boardFontFamily(), family); // registered once, same name
        const QStringList styles = QFontDatabase::styles(family);
        QVERIFY2(styles.contains(QStringLiteral("Regular")), qPrintable(styles.join(u',')));
        QVERIFY2(styles.contains(QStringLiteral("Bold")), qPrintable(styles.join(u',')));
        // Stored uncompressed, so the font is read in place rather than
        // unpacked into a copy on the heap.
        for (const char* file :
             {":/fonts/Amiri-Regular.ttf", ":/fonts/Amiri-Bold.ttf", ":/fonts/NotoNaskhArabicUI-Bold.ttf"})
            QCOMPARE(QResource(QString::fromLatin1(file)).compressionAlgorithm(), QResource::NoCompression);
    }

    // The board's font resolves to the carried font, bold, in either face,
    // and has every letter of an Arabic question and the Arabic-Indic digits.
    void boardFontDrawsArabic_data() {
        QTest::addColumn<Face>("face");
        QTest::addColumn<QString>("family");
        QTest::newRow("board") << Face::Board << QStringLiteral("Amiri");
        QTest::newRow("compact") << Face::Compact << QStringLiteral("Noto Naskh Arabic UI");
    }
    void boardFontDrawsArabic() {
        QFETCH(Face, face);
        QFETCH(QString, family);
        const QFont font = boardFont(8.25, face);
        const QFontInfo resolved(font);
        QCOMPARE(resolved.family(), family);
        QVERIFY(resolved.bold());
        const QFontMetrics metrics(font);
        for (const QChar letter : QStringLiteral("ما وحدة الكثافة؟ ٠١٢٣٤٥٦٧٨٩"))
            QVERIFY2(metrics.inFont(letter), qPrintable(QString(letter)));
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("الكثافة")) > 0);
    }
};

QTEST_MAIN(TestBoardFont)
#include "tst_boardfont.moc"
