// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fonts the program carries: registered from inside the program, once,
// in bold, with the letters of the board's texts, the Latin ones from the
// board face's companion rather than from whatever the system has.
#include "ui/Fonts.h"
#include "ui/art/ArtKit.h"
#include "ui/controls/ControlLook.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QResource>
#include <QTest>
#include <QTextLayout>

using namespace zenvara;

Q_DECLARE_METATYPE(Face)

namespace {

const QString ArabicFace = QStringLiteral("Noto Sans Arabic UI");
const QString LatinFace = QStringLiteral("Noto Sans");

// The families whose glyphs draw `text` in `font`.
QSet<QString> familiesDrawing(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QSet<QString> families;
    for (const QGlyphRun& run : layout.glyphRuns())
        families.insert(run.rawFont().familyName());
    return families;
}

} // namespace

class TestBoardFont : public QObject {
    Q_OBJECT
private slots:
    void carriedFontsAreRegisteredInBold() {
        const QStringList board = boardFontFamilies();
        QCOMPARE(board, (QStringList{ArabicFace, LatinFace}));
        QCOMPARE(boardFontFamilies(), board); // registered once, same names
        QCOMPARE(letteringFontFamily(), QStringLiteral("Amiri"));
        for (const QString& family : board + QStringList{letteringFontFamily(), compactFontFamily()}) {
            const QStringList styles = QFontDatabase::styles(family);
            QVERIFY2(styles.contains(QStringLiteral("Bold")), qPrintable(family + u':' + styles.join(u',')));
        }
        // Stored uncompressed, so the fonts are read in place rather than
        // unpacked into a copy on the heap.
        for (const char* file : {":/fonts/NotoSansArabicUI-Bold.ttf", ":/fonts/NotoSans-Bold.ttf",
                                 ":/fonts/Amiri-Bold.ttf", ":/fonts/NotoNaskhArabicUI-Bold.ttf"})
            QCOMPARE(QResource(QString::fromLatin1(file)).compressionAlgorithm(), QResource::NoCompression);
    }

    // The board's font resolves to the carried font, bold, in either face,
    // and has every letter of an Arabic question and both kinds of digits.
    void boardFontDrawsArabic_data() {
        QTest::addColumn<Face>("face");
        QTest::addColumn<QString>("family");
        QTest::newRow("board") << Face::Board << ArabicFace;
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
        for (const QChar letter : QStringLiteral("ما وحدة الكثافة؟ ٠١٢٣٤٥٦٧٨٩ 0123456789"))
            QVERIFY2(metrics.inFont(letter), qPrintable(QString(letter)));
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("الكثافة")) > 0);
    }

    // The board's texts that mix in Latin letters and signs (the friend's
    // "D : '…'", the poll's percentages, the program's name) are drawn by
    // the carried faces alone, on the board's labels and in the artwork.
    void mixedTextsStayInTheCarriedFaces_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("friend's words") << QStringLiteral("أظن أن الإجابة هي D : 'الكتلة'");
        QTest::newRow("percentage") << QStringLiteral("45%");
        QTest::newRow("name and digits") << QStringLiteral("Zenvara (منهج العلوم الجديد2011)");
    }
    void mixedTextsStayInTheCarriedFaces() {
        QFETCH(QString, text);
        for (const QFont& font : {boardFont(8.25), art::boardFont(11)}) {
            const QSet<QString> families = familiesDrawing(text, font);
            QVERIFY2(families.contains(ArabicFace) || families.contains(LatinFace),
                     qPrintable(families.values().join(u',')));
            QVERIFY2((families - QSet<QString>{ArabicFace, LatinFace}).isEmpty(),
                     qPrintable(families.values().join(u',')));
        }
    }
};

QTEST_MAIN(TestBoardFont)
#include "tst_boardfont.moc"
