// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture store: every picture the board, the dialogs and the backdrop
// ask for exists at its control's size, is painted at the screen's pixel
// ratio, shows something, and differs from its sibling variants.

#include "support/WindowsAccess.h"
#include "ui/pictures/PictureStore.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>

using zenvara::PictureStore;
using PictureSizes = zenvara::TestAccess<PictureStore>;

namespace {

// One row of the expected-picture table. The size is kept in twips, and the size test turns it
// into logical pixels at 15 twips each: 8055 by 735 becomes 537 by 49.
struct Expected {
    QString name;
    QSize twips;
};

// Builds an indexed name with the parentheses as part of it: prefix "Imamo" and 3 give "Imamo(3)".
// Nothing checks the index, so callers keep it within 1 to 15.
QString step(const char* prefix, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(prefix)).arg(i);
}

// Every picture the game asks for, with its control's size in twips.
QList<Expected> expectedPictures() {
    // The loops below add to these 16 single entries: 16 answer panels, 30 ladder steps, 9
    // lifelines and 4 friends make 75. Most data functions draw their rows from this list, so a
    // picture added to the store needs its entry here.
    QList<Expected> all{
        {"FrmBoard2", {9285, 7485}},  {"Form1", {15360, 11520}},      {"Imaquest", {8055, 735}},
        {"Imacorrect", {3120, 1020}}, {"Imaincorrect", {3150, 1035}}, {"Imafinans", {4020, 450}},
        {"Imafinanson", {4020, 450}}, {"Imayoff", {630, 615}},        {"Imayon", {630, 615}},
        {"Imanoff", {615, 615}},      {"Imanon", {615, 615}},         {"Imagraph", {2130, 2970}},
        {"Imaq", {540, 540}},         {"Imai", {540, 540}},           {"Imamb1", {3510, 1440}},
        {"Imaw", {750, 435}}};
    // The answer's letter comes before the variant's, so "Imaansb" is panel b with the empty
    // variant, while "Imaansab" is panel a with variant b. Panel c is 15 twips, one pixel,
    // narrower than the others.
    for (const char* answer : {"a", "b", "c", "d"})
        for (const char* variant : {"", "s", "g", "b"})
            all.append({QStringLiteral("Imaans") + answer + variant, {*answer == 'c' ? 4005 : 4020, 510}});
    for (int i = 1; i <= 15; ++i)
        all += {{step("Imamo", i), {1845, 195}}, {step("Imamos", i), {1845, 195}}};
    for (const char* lifeline : {"Ima5050", "Imapaf", "Imaata"})
        for (const char* variant : {"", "h", "s"})
            all.append({QLatin1String(lifeline) + variant, {1215, 750}});
    for (const char* friendName : {"Imajohn", "Imamartin", "Imajulie", "Imamary"})
        all.append({friendName, {1335, 1095}});
    return all;
}

// Pictures that stand for different things and so must not look the same.
QList<std::pair<const char*, QStringList>> distinctGroups() {
    // Only names within one group are compared with each other. A picture may sit in several
    // groups, and one that must differ from another needs a group holding both.
    QList<std::pair<const char*, QStringList>> groups;
    for (const char* answer : {"a", "b", "c", "d"}) {
        const QString panel = QStringLiteral("Imaans") + answer;
        groups.append({"answer panel variants", {panel, panel + "s", panel + "g", panel + "b"}});
    }
    groups.append({"answer panels A to D", {"Imaansa", "Imaansb", "Imaansc", "Imaansd"}});
    for (const char* lifeline : {"Ima5050", "Imapaf", "Imaata"})
        groups.append(
            {"lifeline variants", {lifeline, QLatin1String(lifeline) + "h", QLatin1String(lifeline) + "s"}});
    QStringList rest;
    QStringList reached;
    for (int i = 1; i <= 15; ++i) {
        rest.append(step("Imamo", i));
        reached.append(step("Imamos", i));
        // Each step is paired with its own reached look here. The two lists collected alongside
        // then compare the 15 steps with one another, once at rest and once reached.
        groups.append({"ladder step at rest and reached", {step("Imamo", i), step("Imamos", i)}});
    }
    groups.append({"ladder steps at rest", rest});
    groups.append({"ladder steps reached", reached});
    groups.append({"final-answer banner", {"Imafinans", "Imafinanson"}});
    groups.append({"yes icon", {"Imayoff", "Imayon"}});
    groups.append({"no icon", {"Imanoff", "Imanon"}});
    groups.append({"verdicts", {"Imacorrect", "Imaincorrect"}});
    groups.append({"friends", {"Imajohn", "Imamartin", "Imajulie", "Imamary"}});
    groups.append({"dialog icons", {"Imaq", "Imai"}});
    return groups;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test itself: it fills the rows for the slot it is named after, which then runs once per
// row.
class TestPictureStore : public QObject {
    Q_OBJECT

private slots:
    void storeHoldsExactlyTheGamesPictures();
    void pictureHasItsControlsSize_data();
    void pictureHasItsControlsSize();
    void pictureIsPaintedAtTheScreensRatio_data();
    void pictureIsPaintedAtTheScreensRatio();
    void pictureShowsSomething_data();
    void pictureShowsSomething();
    void siblingsDiffer_data();
    void siblingsDiffer();
    void unknownNameHasNoPicture_data();
    void unknownNameHasNoPicture();
    void preparedPictureIsThePicturePaintedOnDemand_data();
    void preparedPictureIsThePicturePaintedOnDemand();
    void otherRatioIsPaintedAnew();
    void answerLetterClearsTheInnerLine_data();
    void answerLetterClearsTheInnerLine();
    void pictureKeptOrPaintedAfreshIsTheSame_data();
    void pictureKeptOrPaintedAfreshIsTheSame();

private:
    // Shared by the tests and their rows, so pictures painted for one row may already be kept when
    // a later one asks. Tests that depend on what a store has or hasn't painted yet create their
    // own.
    PictureStore store_;
};

void TestPictureStore::storeHoldsExactlyTheGamesPictures() {
    QSet<QString> expected;
    for (const Expected& picture : expectedPictures())
        expected.insert(picture.name);
    const QStringList names = PictureStore::names();
    QCOMPARE(QSet<QString>(names.begin(), names.end()), expected);
    // The set comparison above cannot see a repeated name, because a set folds duplicates
    // together. Comparing the list's length with the set's exposes it.
    QCOMPARE(names.size(), expected.size()); // no name listed twice
}

void TestPictureStore::pictureHasItsControlsSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("pixels");
    for (const Expected& picture : expectedPictures()) {
        // Dividing by 15.0 keeps any fraction for qRound instead of cutting it off. The sizes
        // listed so far all divide evenly, such as 1845 by 195 twips to 123 by 13 pixels.
        const QSize pixels(qRound(picture.twips.width() / 15.0), qRound(picture.twips.height() / 15.0));
        QTest::newRow(qPrintable(picture.name)) << picture.name << pixels;
    }
}

void TestPictureStore::pictureHasItsControlsSize() {
    QFETCH(QString, name);
    QFETCH(QSize, pixels);
    QVERIFY(PictureSizes::has(name));
    QCOMPARE(PictureSizes::logicalSize(name), pixels);
}

void TestPictureStore::pictureIsPaintedAtTheScreensRatio_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    // Both ratios run against the same store, so a cache that ignores the ratio fails.
    for (const Expected& picture : expectedPictures())
        for (const qreal ratio : {1.0, 2.0})
            QTest::addRow("%s @%gx", qPrintable(picture.name), ratio) << picture.name << ratio;
}

void TestPictureStore::pictureIsPaintedAtTheScreensRatio() {
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    const QPixmap picture = store_.pixmap(name, ratio);
    // QPixmap::size() counts device pixels, so it grows with the ratio: "Imaw" is 50 by 29 logical
    // pixels and must be 100 by 58 at ratio 2.
    QCOMPARE(picture.size(), PictureSizes::logicalSize(name) * ratio);
    QCOMPARE(picture.devicePixelRatio(), ratio);
    // Equal cache keys mean the second request returned the same pixmap data. A picture painted
    // again would get a new key even if its pixels matched.
    QCOMPARE(store_.pixmap(name, ratio).cacheKey(), picture.cacheKey());
}

void TestPictureStore::pictureShowsSomething_data() {
    QTest::addColumn<QString>("name");
    for (const Expected& picture : expectedPictures())
        QTest::newRow(qPrintable(picture.name)) << picture.name;
}

void TestPictureStore::pictureShowsSomething() {
    QFETCH(QString, name);
    const QImage image = store_.pixmap(name, 1).toImage();
    int visible = 0;
    int darkest = 255;
    int lightest = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Pixels less than about half opaque count neither as visible nor towards the
            // lightness range, so faint edges and glows cannot make an empty picture pass.
            if (pixel.alpha() < 128)
                continue;
            ++visible;
            darkest = qMin(darkest, pixel.lightness());
            lightest = qMax(lightest, pixel.lightness());
        }
    }
    // Multiplying by 5 keeps the test in whole numbers: "Imaw" has 50 * 29 = 1450 pixels and needs
    // at least 290 visible ones. This check comes first, so the range below is never computed from
    // its starting values.
    QVERIFY2(visible * 5 >= image.width() * image.height(), "less than a fifth of the picture is visible");
    // A picture filled with one flat colour spans 0 and fails here, even when it is fully opaque.
    QVERIFY2(lightest - darkest >= 64,
             qPrintable(QStringLiteral("lightness spans only %1").arg(lightest - darkest)));
}

void TestPictureStore::siblingsDiffer_data() {
    QTest::addColumn<QStringList>("names");
    // Several groups share a label, so the first picture's name is added to tell their rows apart
    // in the test output.
    for (const auto& [label, names] : distinctGroups())
        QTest::addRow("%s: %s", label, qPrintable(names.first())) << names;
}

void TestPictureStore::siblingsDiffer() {
    QFETCH(QStringList, names);
    QList<QImage> images;
    for (const QString& name : names)
        images.append(store_.pixmap(name, 1).toImage());
    // Starting j after i compares each pair once and never an image with itself: a group of 4
    // takes 6 comparisons, a ladder list of 15 takes 105.
    for (int i = 0; i < images.size(); ++i)
        for (int j = i + 1; j < images.size(); ++j)
            QVERIFY2(images[i] != images[j], qPrintable(names[i] + " looks the same as " + names[j]));
}

// The rows are near misses: names must match in case and to the last character, and the ladder's
// indexes stop at 1 and 15.
void TestPictureStore::unknownNameHasNoPicture_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("wrong case") << QStringLiteral("imaansa");
    QTest::newRow("trailing space") << QStringLiteral("Imaansas ");
    QTest::newRow("ladder step 0") << QStringLiteral("Imamo(0)");
    QTest::newRow("ladder step 16") << QStringLiteral("Imamos(16)");
    QTest::newRow("board control, not a picture") << QStringLiteral("Imafa");
}

void TestPictureStore::unknownNameHasNoPicture() {
    QFETCH(QString, name);
    QVERIFY(!PictureSizes::has(name));
    // isEmpty() holds when either side is zero or negative, so a default QSize of -1 by -1 counts
    // as no size too.
    QVERIFY(PictureSizes::logicalSize(name).isEmpty());
    QVERIFY(store_.pixmap(name, 1).isNull());
    QVERIFY(store_.pixmap(name, 2).isNull());
}

void TestPictureStore::preparedPictureIsThePicturePaintedOnDemand_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("board background at 1") << QStringLiteral("FrmBoard2") << 1.0;
    QTest::newRow("board background at 2") << QStringLiteral("FrmBoard2") << 2.0;
    // A fractional ratio brings in rounding: 267 logical pixels at 1.5 come to 400.5, and both
    // ways of painting must settle on the same width for the images to match.
    QTest::newRow("answer panel at 1.5") << QStringLiteral("Imaansc") << 1.5;
    QTest::newRow("lifeline with lettering at 1") << QStringLiteral("Ima5050") << 1.0;
}

// Painted on a thread of its own, a picture comes out the same to the pixel.
void TestPictureStore::preparedPictureIsThePicturePaintedOnDemand() {
    QFETCH(QString, name);
    QFETCH(qreal, ratio);
    PictureStore prepared;
    // The unknown name goes in with real ones to show that preparing it does no harm: the real
    // picture still comes out right, and the unknown one is still null afterwards.
    prepared.prepare({QStringLiteral("NoSuchPicture"), name, QStringLiteral("Imaw")}, ratio);
    const QPixmap picture = prepared.pixmap(name, ratio);
    QCOMPARE(picture.devicePixelRatio(), ratio);
    // This store has prepared nothing, so its pixmap() call has to paint the picture itself and
    // gives an independent image to compare with.
    PictureStore onDemand;
    QCOMPARE(picture.toImage(), onDemand.pixmap(name, ratio).toImage());
    QVERIFY(prepared.pixmap(QStringLiteral("NoSuchPicture"), ratio).isNull());
}

// A picture prepared for one ratio does not stand in for another ratio.
void TestPictureStore::otherRatioIsPaintedAnew() {
    PictureStore store;
    store.prepare({QStringLiteral("Imaquest")}, 1);
    const QPixmap doubled = store.pixmap(QStringLiteral("Imaquest"), 2);
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
    QCOMPARE(doubled.size(), PictureSizes::logicalSize(QStringLiteral("Imaquest")) * 2);
    // Asking for ratio 1 again after ratio 2 shows that the larger picture has not taken the
    // smaller one's place: 537 by 49 again, not 1074 by 98.
    QCOMPARE(store.pixmap(QStringLiteral("Imaquest"), 1).size(),
             PictureSizes::logicalSize(QStringLiteral("Imaquest")));
}

void TestPictureStore::pictureKeptOrPaintedAfreshIsTheSame_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("backdrop") << QStringLiteral("Form1") << 1.0;
    QTest::newRow("backdrop enlarged twice") << QStringLiteral("Form1") << 2.0;
    QTest::newRow("glowing panel enlarged one and a half") << QStringLiteral("Imaquest") << 1.5;
    QTest::newRow("unknown name paints nothing") << QStringLiteral("NoSuchPicture") << 1.0;
}

// Painted straight onto a device at a scale, a picture comes out as the one
// the store keeps for that ratio: its glows are as fine as the device's pixels.
void TestPictureStore::pictureKeptOrPaintedAfreshIsTheSame() {
    QFETCH(QString, name);
    QFETCH(qreal, scale);
    // An unknown name has an empty size, so it gets an 8 by 8 canvas on which stray painting would
    // show.
    const QSize size = PictureSizes::has(name) ? PictureSizes::logicalSize(name) : QSize(8, 8);
    QImage afresh((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it must be cleared before anything is painted
    // over it.
    afresh.fill(Qt::transparent);
    {
        // The inner block destroys the painter, which ends the painting before the image is read
        // below.
        QPainter painter(&afresh);
        PictureStore::paintOnce(painter, name, scale);
    }
    // For an unknown name this copy only supplies the size and format. Filling it detaches it from
    // afresh, so the comparison then asks whether afresh stayed fully transparent.
    QImage kept = PictureSizes::has(name) ? store_.pixmap(name, scale).toImage() : afresh;
    if (!PictureSizes::has(name)) {
        kept.fill(Qt::transparent);
    }
    // The store's image carries the ratio it was painted for, while afresh has the default of 1.
    // Evening them out, and converting the format below, leaves only the pixels to compare.
    kept.setDevicePixelRatio(1);
    QCOMPARE(afresh.convertToFormat(kept.format()), kept);
}

void TestPictureStore::answerLetterClearsTheInnerLine_data() {
    QTest::addColumn<QString>("name");
    for (const char* panel : {"Imaansa", "Imaansb", "Imaansc", "Imaansd"})
        QTest::newRow(panel) << QString::fromLatin1(panel);
}

// At the design's size the gold letter of a resting answer panel stands
// apart from the inner line of the panel's pointed end: on every row of the
// letter, some of the glass shows between its last gold pixel and the line.
void TestPictureStore::answerLetterClearsTheInnerLine() {
    QFETCH(QString, name);
    PictureStore store;
    const QImage image = store.pixmap(name, 1).toImage().convertToFormat(QImage::Format_RGB32);
    // Gold needs blue well below red: (200, 150, 60) passes, (200, 150, 160) does not.
    const auto gold = [](QRgb c) { return qRed(c) > 120 && qGreen(c) > 80 && qBlue(c) < qRed(c) - 50; };
    // The line is bright and at least as blue as it is red, such as (140, 150, 200) with a grey
    // value of 154. Darker glass fails the brightness limit.
    const auto line = [&](QRgb c) { return !gold(c) && qGray(c) > 100 && qBlue(c) >= qRed(c); };
    // A letter's smoothed edge mixes gold and the glass's blue into a grey:
    // it belongs to the letter, not to the line.
    const auto edge = [&](QRgb c) { return !gold(c) && qGray(c) > 90 && qBlue(c) < qRed(c) + 30; };
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        int letterEnd = -1;
        // Only the last 30 columns are searched, 238 to 267 on a panel 268 wide. Each gold pixel
        // overwrites the one before, so the rightmost remains.
        for (int x = image.width() - 30; x < image.width(); ++x)
            if (gold(image.pixel(x, y)))
                letterEnd = x;
        if (letterEnd < 0)
            continue;
        while (letterEnd + 1 < image.width() && edge(image.pixel(letterEnd + 1, y)))
            ++letterEnd;
        ++rows;
        // If the row has no line pixel, the search stops at the image's width, and the gap is
        // measured to the picture's edge instead.
        int lineStart = letterEnd + 1;
        while (lineStart < image.width() && !line(image.pixel(lineStart, y)))
            ++lineStart;
        // A difference of 2 leaves one pixel between them: with the letter ending at 250, a line
        // at 251 fails and one at 252 passes.
        QVERIFY2(lineStart - letterEnd >= 2,
                 qPrintable(QStringLiteral("row %1: letter ends at %2, line at %3")
                                .arg(y)
                                .arg(letterEnd)
                                .arg(lineStart)));
    }
    // Rows without gold are skipped, so without this count a panel with no letter at all would
    // pass unexamined.
    QVERIFY2(rows >= 4, qPrintable(QString::number(rows))); // the letter was found
}

int main(int argc, char** argv) {
    // The platform must be chosen before QGuiApplication is constructed, since that is when Qt
    // reads the variable. A value already set is respected; otherwise the tests run without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Created after the application because its store hands out pixmaps, which need a running
    // QGuiApplication, and destroyed before it for the same reason.
    TestPictureStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_picturestore.moc"
