// Pictures kept between runs: what one run keeps the next one reads instead
// of painting; a kept file that is damaged, cut short, or written for other
// pictures is never shown but painted over; a folder that cannot be written
// costs only the keeping.

#include "ui/KeptPictures.h"
#include "ui/PictureStore.h"

#include <QFile>
#include <QtEndian>
#include <QTemporaryDir>
#include <QTest>

using zenvara::KeptPictures;
using zenvara::PictureStore;

namespace {

const QString Picture = QStringLiteral("Imaquest");
const QString Key = QStringLiteral("Imaquest@1");

// A picture no painting gives: a file that shows it was read, not painted over.
QImage planted() {
    QImage image(PictureStore::logicalSize(Picture), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(200, 30, 30));
    return image;
}

// A pixmap's pixels, in the format the pictures are painted in (a pixmap
// may hold an opaque picture without its alpha channel).
QImage pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage preparedPicture(const QString& folder) {
    PictureStore store{KeptPictures(folder)};
    store.prepare({Picture}, 1);
    return pixels(store.pixmap(Picture, 1));
}

QImage paintedPicture() {
    return pixels(PictureStore().pixmap(Picture, 1));
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestKeptPictures : public QObject {
    Q_OBJECT

private slots:
    void keptPicturesAreReadBackAsTheyWere();
    void nextRunReadsWhatThisOneKept();
    void damagedFileIsPaintedOverAndKeptAnew_data();
    void damagedFileIsPaintedOverAndKeptAnew();
    void damagedLengthIsPaintedOver_data();
    void damagedLengthIsPaintedOver();
    void unwritableFolderStillGivesEveryPicture();
};

void TestKeptPictures::keptPicturesAreReadBackAsTheyWere() {
    QTemporaryDir folder;
    const KeptPictures kept(folder.path());
    QImage doubled(7, 5, QImage::Format_ARGB32_Premultiplied);
    doubled.fill(QColor(10, 20, 30, 128));
    doubled.setPixel(3, 2, qRgba(40, 50, 60, 200));
    doubled.setDevicePixelRatio(2);
    const QHash<QString, QImage> pictures{{Key, planted()}, {QStringLiteral("Imaq@2"), doubled}};
    kept.keep(pictures);

    const auto read = kept.read({QStringLiteral("Imaq@2"), Key}); // in any order
    QVERIFY(read.has_value());
    QCOMPARE(read->keys().size(), 2);
    QCOMPARE(read->value(Key), planted());
    QCOMPARE(read->value(QStringLiteral("Imaq@2")), doubled);
    QCOMPARE(read->value(QStringLiteral("Imaq@2")).devicePixelRatio(), 2.0);
    // Only exactly the pictures kept together are read together.
    QVERIFY(!kept.read({Key}).has_value());
    QVERIFY(!kept.read({Key, QStringLiteral("Imaq@2"), QStringLiteral("Imai@2")}).has_value());
}

void TestKeptPictures::nextRunReadsWhatThisOneKept() {
    QTemporaryDir folder;
    QCOMPARE(preparedPicture(folder.path()), paintedPicture()); // painted, and kept
    QVERIFY(KeptPictures(folder.path()).read({Key}).has_value());

    KeptPictures(folder.path()).keep({{Key, planted()}});
    QCOMPARE(preparedPicture(folder.path()), planted());
}

void TestKeptPictures::damagedFileIsPaintedOverAndKeptAnew_data() {
    QTest::addColumn<int>("cut");     // bytes cut from the end
    QTest::addColumn<int>("flipped"); // a byte flipped, counted from the end; -1: none
    QTest::addColumn<QByteArray>("added");
    QTest::newRow("cut in the header") << -30 << -1 << QByteArray();
    QTest::newRow("cut in the pixels") << 5000 << -1 << QByteArray();
    QTest::newRow("checksum missing") << 8 << -1 << QByteArray();
    QTest::newRow("empty") << -1 << -1 << QByteArray();
    QTest::newRow("a pixel changed") << 0 << 100 << QByteArray();
    QTest::newRow("writer changed") << 0 << -2 << QByteArray(); // a byte of the writer's stamp
    QTest::newRow("bytes after the end") << 0 << -1 << QByteArray("more");
}

void TestKeptPictures::damagedFileIsPaintedOverAndKeptAnew() {
    QFETCH(int, cut);
    QFETCH(int, flipped);
    QFETCH(QByteArray, added);
    QTemporaryDir folder;
    const KeptPictures kept(folder.path());
    kept.keep({{Key, planted()}});
    const QString path = kept.filePath({Key});
    QByteArray bytes = contents(path);
    QVERIFY(bytes.size() > 10000);
    if (cut == -1)
        bytes.clear();
    else if (cut < 0)
        bytes.truncate(-cut); // only the first bytes are left
    else
        bytes.chop(cut);
    if (flipped > 0)
        bytes[bytes.size() - flipped] = char(bytes[bytes.size() - flipped] ^ 0x40);
    if (flipped == -2)
        bytes[14] = char(bytes[14] ^ 0x01); // after the magic, the version and the stamp's length
    bytes += added;
    write(path, bytes);

    QCOMPARE(preparedPicture(folder.path()), paintedPicture());
    const auto keptAnew = kept.read({Key});
    QVERIFY(keptAnew.has_value());
    QCOMPARE(keptAnew->value(Key), paintedPicture());
}

void TestKeptPictures::damagedLengthIsPaintedOver_data() {
    QTest::addColumn<int>("field"); // which length, counted in length fields after the writer's stamp
    QTest::addColumn<quint32>("value");
    QTest::newRow("names longer than the file") << 0 << quint32(0x7fff'fff0);
    QTest::newRow("picture wider than the file") << 1 << quint32(16000);
    QTest::newRow("picture taller than the file") << 2 << quint32(16000);
}

// Lengths in a damaged file must not be believed beyond what the file holds.
void TestKeptPictures::damagedLengthIsPaintedOver() {
    QFETCH(int, field);
    QFETCH(quint32, value);
    QTemporaryDir folder;
    const KeptPictures kept(folder.path());
    kept.keep({{Key, planted()}});
    QByteArray bytes = contents(kept.filePath({Key}));
    // magic, version, the stamp's length and the stamp, then the names'
    // length and the names, then the picture's width and height.
    const qsizetype names = 12 + qFromBigEndian<quint32>(bytes.constData() + 8);
    const qsizetype width = names + 4 + qFromBigEndian<quint32>(bytes.constData() + names);
    const qsizetype at = field == 0 ? names : width + 4 * (field - 1);
    qToBigEndian(value, bytes.data() + at);
    write(kept.filePath({Key}), bytes);

    QVERIFY(!kept.read({Key}).has_value());
    QCOMPARE(preparedPicture(folder.path()), paintedPicture());
}

void TestKeptPictures::unwritableFolderStillGivesEveryPicture() {
    QTemporaryDir parent;
    const QString notAFolder = parent.filePath(QStringLiteral("taken"));
    write(notAFolder, "a file where the folder would be");
    QCOMPARE(preparedPicture(notAFolder), paintedPicture());
    QCOMPARE(contents(notAFolder), QByteArray("a file where the folder would be"));
    QVERIFY(!KeptPictures(notAFolder).read({Key}).has_value());
}

QTEST_MAIN(TestKeptPictures)

#include "tst_keptpictures.moc"
