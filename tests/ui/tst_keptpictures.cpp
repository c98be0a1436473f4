// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures kept between runs: what one run keeps the next one reads instead
// of painting; a kept file that is damaged, cut short, or written for other
// pictures is never shown but painted over; a folder that cannot be written
// costs only the keeping. Names planted in the cache folder (pipes, links,
// directories, files claiming huge lengths) never stall the game, are never
// followed and never cost more memory than a small file.

#include "support/WindowsAccess.h"
#include "ui/pictures/KeptPictures.h"
#include "ui/pictures/PictureStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using zenvara::KeptPictures;
using zenvara::PictureStore;
using PictureSizes = zenvara::TestAccess<PictureStore>;

namespace {

const QString Picture = QStringLiteral("Imaquest");
const QString Key = QStringLiteral("Imaquest@1");

// A picture no painting gives: a file that shows it was read, not painted over.
QImage planted() {
    QImage image(PictureSizes::logicalSize(Picture), QImage::Format_ARGB32_Premultiplied);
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

// The bytes of a valid file for {Key}, as this program keeps it.
QByteArray validFile() {
    QTemporaryDir scratch;
    const KeptPictures kept(scratch.path());
    kept.keep({{Key, planted()}});
    return contents(kept.filePath({Key}));
}

// Where a field lies in a valid file: the stamp's length after the magic and
// the version, the names' length after the stamp, the width after the names.
qsizetype stampLengthAt() {
    return 8;
}
qsizetype namesLengthAt(const QByteArray& file) {
    return 12 + qFromBigEndian<quint32>(file.constData() + stampLengthAt());
}
qsizetype widthAt(const QByteArray& file) {
    const qsizetype names = namesLengthAt(file);
    return names + 4 + qFromBigEndian<quint32>(file.constData() + names);
}

// A file of `bytes` whose `at` field is `value`, made `size` bytes long: a
// longer file gets a hole that takes no room on the disk.
void writeSparse(const QString& path, QByteArray bytes, qsizetype at, quint32 value, qint64 size) {
    qToBigEndian(value, bytes.data() + at);
    write(path, bytes);
    QCOMPARE(::truncate(QFile::encodeName(path).constData(), size), 0);
}

void link(const QString& target, const QString& name) {
    QCOMPARE(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()), 0);
}

// Everything below a folder, links not followed: each name with its kind,
// size, time of change and a hash of its bytes.
QStringList snapshot(const QString& folder) {
    QStringList seen;
    for (const QString& name :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString path = folder + u'/' + name;
        struct stat info {};
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
            continue;
        QString line = QStringLiteral("%1 %2 %3 %4.%5")
                           .arg(name)
                           .arg(info.st_mode)
                           .arg(info.st_size)
                           .arg(info.st_mtim.tv_sec)
                           .arg(info.st_mtim.tv_nsec);
        if (S_ISREG(info.st_mode) && info.st_size < (1 << 20))
            line += u' ' + QString::fromLatin1(
                               QCryptographicHash::hash(contents(path), QCryptographicHash::Sha1).toHex());
        seen << line;
        if (S_ISDIR(info.st_mode))
            seen << snapshot(path);
    }
    return seen;
}

// Reads the kept pictures on a thread of its own and waits a few seconds for
// it: a read that blocks or churns through gigabytes ends the test at once.
bool readsWithinSeconds(const QString& folder) {
    auto reading = std::async(std::launch::async, [folder] { return KeptPictures(folder).read({Key}); });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
        qFatal("reading the kept pictures did not end within 10 s");
    return reading.get().has_value();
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
    void plantedNameIsNeverTrusted_data();
    void plantedNameIsNeverTrusted();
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

void TestKeptPictures::plantedNameIsNeverTrusted_data() {
    QTest::addColumn<QString>("kind");
    // Whether the name holds a good file after the pictures were painted and kept.
    QTest::addColumn<bool>("keptAnew");
    QTest::newRow("pipe") << "fifo" << true;
    QTest::newRow("stamp's length 0xfffffff0 in a sparse 4 GiB file") << "huge stamp" << true;
    QTest::newRow("names' length 0xfffffff0 in a sparse 4 GiB file") << "huge names" << true;
    QTest::newRow("names' length 0xfffffff0 in a small file") << "huge names, small file" << true;
    QTest::newRow("a 16384 x 16384 picture after a good header") << "huge picture" << true;
    QTest::newRow("link to /dev/zero") << "/dev/zero" << true;
    QTest::newRow("link to /dev/urandom") << "/dev/urandom" << true;
    QTest::newRow("link to a good file elsewhere that must stay") << "link" << true;
    QTest::newRow("dangling link") << "dangling" << true;
    QTest::newRow("directory") << "directory" << false;
    QTest::newRow("cache folder is a link to a folder with a good file") << "folder link" << false;
}

void TestKeptPictures::plantedNameIsNeverTrusted() {
    QFETCH(QString, kind);
    QFETCH(bool, keptAnew);
    QTemporaryDir root;
    const QString outside = root.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkdir(outside));
    const QString cache = root.filePath(QStringLiteral("cache"));
    if (kind == u"folder link")
        link(outside, cache);
    else
        QVERIFY(QDir().mkdir(cache));
    const QString path = KeptPictures(cache).filePath({Key});
    const QString target = outside + QStringLiteral("/target");
    const QByteArray good = validFile();
    QVERIFY(good.size() > 10000);
    if (kind == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"huge stamp") {
        writeSparse(path, good.left(stampLengthAt() + 4), stampLengthAt(), 0xffff'fff0, 4LL << 30);
    } else if (kind == u"huge names") {
        writeSparse(path, good.left(namesLengthAt(good) + 4), namesLengthAt(good), 0xffff'fff0, 4LL << 30);
    } else if (kind == u"huge names, small file") {
        writeSparse(path, good, namesLengthAt(good), 0xffff'fff0, good.size());
    } else if (kind == u"huge picture") {
        // Width, height and ratio, then room for the pixels and the checksum.
        QByteArray header = good.left(widthAt(good) + 16);
        qToBigEndian(quint32(16384), header.data() + widthAt(good));
        writeSparse(path, header, widthAt(good) + 4, 16384, header.size() + (1LL << 30) + 8);
    } else if (kind.startsWith(u"/dev/")) {
        link(kind, path);
    } else if (kind == u"link" || kind == u"folder link") {
        write(kind == u"link" ? target : outside + u'/' + QFileInfo(path).fileName(), good);
        if (kind == u"link")
            link(target, path);
    } else if (kind == u"dangling") {
        link(target, path);
    } else {
        QVERIFY(QDir().mkdir(path));
    }
    const QStringList outsideBefore = snapshot(outside);
    struct stat device {};
    if (kind.startsWith(u"/dev/"))
        QCOMPARE(::stat(QFile::encodeName(kind).constData(), &device), 0);

    QVERIFY(!readsWithinSeconds(cache));
    QCOMPARE(preparedPicture(cache), paintedPicture());

    QCOMPARE(snapshot(outside), outsideBefore);
    if (kind.startsWith(u"/dev/")) {
        struct stat after {};
        QCOMPARE(::stat(QFile::encodeName(kind).constData(), &after), 0);
        QVERIFY(S_ISCHR(after.st_mode));
        QCOMPARE(after.st_rdev, device.st_rdev);
    }
    // Whatever stood at the name was replaced, not written through; nothing
    // is left of the writing beside it.
    QCOMPARE(readsWithinSeconds(cache), keptAnew);
    if (keptAnew) {
        QCOMPARE(KeptPictures(cache).read({Key})->value(Key), paintedPicture());
        QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
    }
    if (kind != u"folder link")
        QCOMPARE(QDir(cache).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(path).fileName()});
}

QTEST_MAIN(TestKeptPictures)

#include "tst_keptpictures.moc"
