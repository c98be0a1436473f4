// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The zip container of .xlsx and .ods files read from memory: members stored
// and deflated, sizes in data descriptors, a comment after the directory;
// and archives cut short, inconsistent, damaged or of a kind it does not
// read, each refused rather than misread.
#include "SheetWriter.h"
#include "game/questions/ZipArchive.h"

#include <QTest>
#include <QtEndian>

using namespace zenvara;

using Status = ZipArchive::Status;

namespace {

// Comes to 900 bytes: 45 bytes a line, 20 times. The limit rows lean on that size: a limit of 900
// must pass and one of 899 must not.
const QByteArray Text = QByteArray("a line of a sheet, packed well when repeated\n").repeated(20);

// One member stored, one deflated, as the sheet writer makes them.
QByteArray twoMembers() {
    // The third value asks for the member to be stored as it is; left out, the member is deflated.
    // Both carry the same 900 bytes, so the rows below can tell the two ways of packing apart by
    // name alone.
    return sheets::zipArchive(
        {{QStringLiteral("stored.txt"), Text, true}, {QStringLiteral("packed.txt"), Text}});
}

// Written by another tool to a stream it could not seek back in: both
// members with general-purpose bit 3, their local headers holding zero for
// the CRC and sizes, which follow the data in a descriptor.
QByteArray withDataDescriptors() {
    return QByteArray::fromHex(
        "504b0304140008000000000021580000000000000000000000000a00000073746f7265642e7478746b65707420"
        "6173206974206973504b07080f36a2260d0000000d000000504b0304140008000800000021580000000000000000"
        "000000000a0000007061636b65642e7478742b484cce4e4d5128180c1400504b070869aec57c0c0000008c000000"
        "504b01021403140008000000000021580f36a2260d0000000d0000000a0000000000000000000000800100000000"
        "73746f7265642e747874504b010214031400080008000000215869aec57c0c0000008c0000000a00000000000000"
        "000000008001450000007061636b65642e747874504b0506000000000200020070000000890000000000");
}

// Where a member's local header and central entry start.
struct Headers {
    // Stays -1 when the name is not found. withField() and the rows add offsets to these values
    // without a check, so they may be used only for names known to be in the archive.
    qsizetype local = -1;
    qsizetype central = -1;
};

// Finds a member by scanning for header signatures and comparing what follows the fixed part, 30
// bytes in a local header and 46 in a central one. The first match is kept. The test is
// startsWith(), so a name that is the beginning of another could match the wrong member.
Headers headersOf(const QByteArray& zip, QByteArrayView name) {
    Headers found;
    for (qsizetype at = zip.indexOf("PK\x03\x04"); at >= 0; at = zip.indexOf("PK\x03\x04", at + 4))
        if (found.local < 0 && zip.mid(at + 30).startsWith(name))
            found.local = at;
    for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0; at = zip.indexOf("PK\x01\x02", at + 4))
        if (found.central < 0 && zip.mid(at + 46).startsWith(name))
            found.central = at;
    return found;
}

// Takes the archive by value and writes into that copy, so `good` stays intact from row to row.
// The type of the value decides how many bytes are overwritten, two for quint16 and four for
// quint32, so callers must cast. The offset is not checked.
template <typename Value> QByteArray withValue(QByteArray zip, qsizetype at, Value value) {
    qToLittleEndian(value, zip.data() + at);
    return zip;
}

// A field that both headers of a member hold: its offset in each, and
// whether it takes four bytes or two.
struct Field {
    qsizetype local;
    qsizetype central;
    bool wide;
};
// Offsets count from the header's signature. The central entry has one more two-byte field near
// its start, which is why its offsets here are two higher than the local ones.
constexpr Field Flags{6, 8, false};
constexpr Field Method{8, 10, false};
constexpr Field Crc{14, 16, true};
constexpr Field PackedSize{18, 20, true};
constexpr Field Size{22, 24, true};

// The member's field changed in both headers, so that they still agree.
QByteArray withField(const QByteArray& zip, QByteArrayView member, Field field, quint32 value) {
    // Both positions are found once, before any change. They stay right for the second write
    // because a field is overwritten in place and the archive keeps its length.
    const Headers at = headersOf(zip, member);
    const auto set = [&](QByteArray bytes, qsizetype offset) {
        // A two-byte field keeps the low 16 bits of the value. Writing four bytes there would
        // spill into the field after it.
        return field.wide ? withValue(bytes, offset, value) : withValue(bytes, offset, quint16(value));
    };
    return set(set(zip, at.local + field.local), at.central + field.central);
}

// The end record is the last 22 bytes of an archive without a comment.
QByteArray withEndField(const QByteArray& zip, qsizetype offset, quint16 value) {
    // Counts from the end of the array: offset 10 lands 12 bytes before the end. With a comment
    // appended the same sum would hit the comment instead, so fields must be changed before that.
    return withValue(zip, zip.size() - 22 + offset, value);
}

QByteArray withComment(const QByteArray& zip, const QByteArray& comment) {
    // The length field at offset 20 is set first, while the end record still closes the archive,
    // and the comment is appended after it. The length has 16 bits, so a comment may have at most
    // 65535 bytes.
    return withEndField(zip, 20, quint16(comment.size())) + comment;
}

// Gives the status as text, so that a data column can hold it as a QString and a failed comparison
// prints the name. A value outside the enumeration gives an empty string, which matches no row.
QString nameOf(Status status) {
    switch (status) {
    case Status::Read:
        return QStringLiteral("Read");
    case Status::Missing:
        return QStringLiteral("Missing");
    case Status::TooLarge:
        return QStringLiteral("TooLarge");
    case Status::Damaged:
        return QStringLiteral("Damaged");
    }
    return {};
}

} // namespace

class ZipArchiveTest : public QObject {
    Q_OBJECT

private slots:
    void readsOrRefuses_data() {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("member");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QByteArray>("contents");

        const QByteArray good = twoMembers();
        const QString stored = QStringLiteral("stored.txt");
        const QString packed = QStringLiteral("packed.txt");
        const qint64 ample = 1 << 20;
        // The values must be streamed in the order of the columns above. Contents default to
        // empty, which is what read() has to leave behind whenever it does not return Read.
        const auto row = [](const char* name, const QByteArray& archive, const QString& member, qint64 limit,
                            bool opens, Status status, const QByteArray& contents = {}) {
            QTest::newRow(name) << archive << member << limit << opens << nameOf(status) << contents;
        };

        // What a reader must unpack.
        row("stored member", good, stored, ample, true, Status::Read, Text);
        row("deflated member", good, packed, ample, true, Status::Read, Text);
        // The limit is inclusive: 900 bytes unpacked under a limit of 900 are read in full.
        row("deflated member exactly at the limit", good, packed, Text.size(), true, Status::Read, Text);
        row("data descriptor, stored", withDataDescriptors(), stored, ample, true, Status::Read,
            "kept as it is");
        row("data descriptor, deflated", withDataDescriptors(), packed, ample, true, Status::Read,
            QByteArray("packed ").repeated(20));
        row("comment after the end record", withComment(good, "saved by hand"), packed, ample, true,
            Status::Read, Text);
        // Looking for the end record from the back meets this false signature first. The reader
        // has to see that it does not fit as a record and go on to the real one.
        row("comment holding the end record's signature",
            withComment(good, "PK\x05\x06 is how the end record starts, not here"), stored, ample, true,
            Status::Read, Text);
        row("no such member", good, QStringLiteral("content.xml"), ample, true, Status::Missing);

        // Larger than allowed, whatever the headers declare.
        row("declared past the limit", good, packed, Text.size() - 1, true, Status::TooLarge);
        row("stored, declared past the limit", good, stored, 10, true, Status::TooLarge);
        // Both headers declare 10 bytes for a member that unpacks to 900. The archive opens
        // because the headers agree, and the limit decides the outcome: 899 gives TooLarge, an
        // ample one gives Damaged.
        const QByteArray lying = withField(good, "packed.txt", Size, 10);
        // The declared 10 bytes are within the limit of 899, so the refusal has to come from
        // counting the output while unpacking.
        row("declares less, unpacks past the limit", lying, packed, Text.size() - 1, true, Status::TooLarge);
        // 4 MiB of one letter, declared below as 100 bytes and read with a limit of 204800.
        // Unpacking has to stop on passing the limit, whatever size was declared.
        const QByteArray bomb = sheets::zipArchive({{packed, QByteArray(4 << 20, 'x')}});
        row("declares less, unpacks far past the limit (several chunks)",
            withField(bomb, "packed.txt", Size, 100), packed, 200 * 1024, true, Status::TooLarge);

        // A directory that reads, over members that do not unpack.
        row("declares less than it unpacks", lying, packed, ample, true, Status::Damaged);
        // The wrong CRC stands in both headers, so nothing is amiss until the data is unpacked and
        // its checksum compared.
        row("CRC mismatch, deflated", withField(good, "packed.txt", Crc, 0x12345678), packed, ample, true,
            Status::Damaged);
        QByteArray flipped = good;
        // Skips the 30-byte header and the 10-letter name, then five bytes of data; this counts on
        // a local header without an extra field. The flipped bit turns the \"e\" of \"line\" into
        // \"d\", and the length stays the same.
        flipped[headersOf(good, "stored.txt").local + 30 + 10 + 5] ^= 1;
        row("CRC mismatch, stored", flipped, stored, ample, true, Status::Damaged);
        row("unsupported method (LZMA)", withField(good, "packed.txt", Method, 14), packed, ample, true,
            Status::Damaged);
        // Were the method number ignored, these bytes would come out whole and with the right CRC.
        // The row passes only if the number itself is checked.
        row("unsupported method over bytes that would read as stored",
            withField(good, "stored.txt", Method, 14), stored, ample, true, Status::Damaged);
        // Bit 0 of the flags marks an encrypted member. The data here is still plain, so the flag
        // alone must lead to the refusal.
        row("encrypted", withField(good, "packed.txt", Flags, 0x0801), packed, ample, true, Status::Damaged);
        // Read from the central entry. It is needed again further down, for the row in which the
        // local header alone is one byte off.
        const qsizetype packedSize =
            qFromLittleEndian<quint32>(good.constData() + headersOf(good, "packed.txt").central + 20);
        // Both headers claim three bytes less than the stream has, so the archive opens and
        // inflating runs out of input before the stream ends.
        row("deflate stream cut short", withField(good, "packed.txt", PackedSize, quint32(packedSize - 3)),
            packed, ample, true, Status::Damaged);
        QByteArray garbled = good;
        // Replaces four bytes by four, so no offset moves. The low bits of the first 0xFF announce
        // a block of type 3, which deflate reserves, so inflating fails at the very start.
        garbled.replace(headersOf(good, "packed.txt").local + 30 + 10, 4, "\xFF\xFF\xFF\xFF");
        row("invalid deflate data", garbled, packed, ample, true, Status::Damaged);

        // Archives refused whole.
        const Headers at = headersOf(good, "packed.txt");
        QByteArray renamed = good;
        renamed[at.local + 30] = 'q';
        row("local name disagrees with the directory", renamed, packed, ample, false, Status::Damaged);
        // Offset 42 of a central entry holds the position of the local header. One byte further on
        // there is no signature, though the data itself is untouched.
        row("directory points past the local header", withValue(good, at.central + 42, quint32(at.local + 1)),
            packed, ample, false, Status::Damaged);
        row("local size disagrees, no data descriptor",
            withValue(good, at.local + PackedSize.local, quint32(packedSize + 1)), packed, ample, false,
            Status::Damaged);
        // A zero CRC in the local header is allowed only with flag bit 3, as in
        // withDataDescriptors(). Without that bit it has to match the directory.
        row("local header leaves its CRC zero, no data descriptor",
            withValue(good, at.local + Crc.local, quint32(0)), packed, ample, false, Status::Damaged);
        // The headers agree, so only a check against the archive's length can catch this. The
        // value is the largest signed 32-bit number; adding an offset to it in 32 bits would
        // overflow.
        row("sizes run past the data", withField(good, "packed.txt", PackedSize, 0x7FFFFFFF), packed, ample,
            false, Status::Damaged);
        // Offset 16 of the end record holds the start of the directory, here the first central
        // signature. One byte more and the entries no longer line up.
        row("directory offset off by one",
            withValue(good, good.size() - 22 + 16, quint32(good.indexOf("PK\x01\x02") + 1)), packed, ample,
            false, Status::Damaged);
        // The two entry counts, for this disk and in total, stand at offsets 8 and 10. 0xFFFF in
        // them refers the reader to a ZIP64 record, which this archive lacks.
        row("ZIP64 counts", withEndField(withEndField(good, 8, 0xFFFF), 10, 0xFFFF), packed, ample, false,
            Status::Damaged);
        row("second disk", withEndField(good, 4, 1), packed, ample, false, Status::Damaged);
        row("directory on a second disk", withEndField(good, 6, 1), packed, ample, false, Status::Damaged);
        // Both counts say one while the directory has two entries. The member asked for is the
        // first one, which a lenient reader would find, yet the whole archive is refused.
        row("directory holds more entries than counted", withEndField(withEndField(good, 8, 1), 10, 1),
            stored, ample, false, Status::Damaged);
        row("same name twice", sheets::zipArchive({{packed, "one"}, {packed, "two"}}), packed, ample, false,
            Status::Damaged);
        row("comment longer than the bytes left", withEndField(good, 20, 1), packed, ample, false,
            Status::Damaged);
        row("bytes after the end record", good + "junk", packed, ample, false, Status::Damaged);
        row("empty", QByteArray(), packed, ample, false, Status::Damaged);
        // Four bytes leave just the first signature, size - 22 drops exactly the end record, and
        // size - 1 cuts into its last field.
        for (const qsizetype kept :
             {qsizetype(4), good.size() / 4, good.size() / 2, good.size() - 22, good.size() - 1})
            QTest::addRow("cut short to %lld of %lld bytes", qlonglong(kept), qlonglong(good.size()))
                << good.left(kept) << packed << ample << false << nameOf(Status::Damaged) << QByteArray();
    }
    void readsOrRefuses() {
        QFETCH(QByteArray, archive);
        QFETCH(QString, member);
        QFETCH(qint64, limit);
        QFETCH(bool, opens);
        QFETCH(QString, status);
        QFETCH(QByteArray, contents);

        const ZipArchive zip(archive);
        QCOMPARE(zip.isOpen(), opens);
        // A member that is too large or damaged is still listed, so contains() is true for it. In
        // an archive refused whole it must be false for any of these names.
        QCOMPARE(zip.contains(member), opens && status != nameOf(Status::Missing));
        // Filled beforehand so that the last comparison also shows that read() empties the output
        // on failure, including in an archive that did not open.
        QByteArray read = "left from before";
        QCOMPARE(nameOf(zip.read(member, limit, read)), status);
        QCOMPARE(read, contents);
    }
};

QTEST_GUILESS_MAIN(ZipArchiveTest)
#include "tst_ziparchive.moc"
