// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/sound/WavReader.h"

#include <QTest>
#include <QtEndian>

using namespace zenvara;

namespace zenvara {
// Stands in the namespace of WavClip so that QCOMPARE finds it by its argument and can describe a
// mismatch. The result is a new array that the test library frees. Only the first 16 PCM bytes are
// printed, to keep the message short.
char* toString(const WavClip& c) {
    return QTest::toString(QStringLiteral("%1 ch, %2 Hz, %3 bit, %4 PCM bytes %5")
                               .arg(c.channels)
                               .arg(c.sampleRate)
                               .arg(c.bitsPerSample)
                               .arg(c.pcm.size())
                               .arg(QString::fromLatin1(c.pcm.left(16).toHex())));
}
} // namespace zenvara

// Lets a data column and QFETCH carry a WavClip. The macro specialises a Qt template and so has to
// stand outside the namespaces.
Q_DECLARE_METATYPE(zenvara::WavClip)

namespace {

// Callers pass int values, which are cut to 16 bits here; the tag 0xfffe fits.
QByteArray le16(quint16 v) {
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v) {
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A chunk with its size field and, after an odd payload, the pad byte.
QByteArray chunk(QByteArray id, const QByteArray& payload) {
    // The size field counts the payload without the pad byte. Seven bytes of data are declared as
    // 7 but take 16 in the file: 8 of header, 7 of payload and 1 of padding.
    return id + le32(payload.size()) + payload + (payload.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}

QByteArray riff(const QByteArrayList& chunks) {
    // The RIFF size includes \"WAVE\" but not the eight bytes before it. For mono8 and samples8 it
    // is 4 + 24 + 16 = 44, in a file of 52 bytes.
    const QByteArray body = "WAVE" + chunks.join();
    return "RIFF" + le32(body.size()) + body;
}

// A "fmt " chunk; `extended` gives the 18-byte form with a zero extension size.
QByteArray fmt(int tag, int channels, int rate, int bits, bool extended = false, int blockAlign = -1) {
    // A negative value asks for the matching block align, for example 2 * 16 / 8 = 4. A row that
    // wants a wrong one passes it explicitly.
    if (blockAlign < 0)
        blockAlign = channels * bits / 8;
    // The order is fixed by the format: tag, channels, sample rate, bytes a second, block align,
    // bits. Together they take 16 bytes.
    QByteArray p =
        le16(tag) + le16(channels) + le32(rate) + le32(rate * blockAlign) + le16(blockAlign) + le16(bits);
    return chunk("fmt ", extended ? p + le16(0) : p);
}

QByteArray data(const QByteArray& pcm) {
    return chunk("data", pcm);
}

// These constants are initialised from top to bottom, so the samples must stay above the clips
// built from them.
const QByteArray mono8 = fmt(1, 1, 11025, 8);
const QByteArray samples8 = QByteArray::fromHex("80a0c0a0806040"); // 7 bytes: odd on purpose
const WavClip clip8{1, 11025, 8, samples8};
// Twelve bytes, three stereo frames of four bytes each; the fact chunk further down names the same
// three.
const QByteArray samples16 = QByteArray::fromHex("0000000010001000f0fff0ff");
const WavClip clip16{2, 44100, 16, samples16};
const QByteArray info = chunk("LIST", "INFO" + chunk("INAM", "Fanfare"));

} // namespace

class WavReaderTest : public QObject {
    Q_OBJECT

private slots:
    void acceptsPlayablePcm_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<WavClip>("expected");

        QTest::newRow("16-byte fmt, mono 8-bit") << riff({mono8, data(samples8)}) << clip8;
        QTest::newRow("18-byte fmt, stereo 16-bit")
            << riff({fmt(1, 2, 44100, 16, true), data(samples16)}) << clip16;
        QTest::newRow("fact chunk before the data")
            << riff({fmt(1, 2, 44100, 16, true), chunk("fact", le32(3)), data(samples16)}) << clip16;
        QTest::newRow("LIST chunk after odd data and its pad byte")
            << riff({mono8, data(samples8), info}) << clip8;
        QTest::newRow("odd chunk and its pad byte before fmt")
            << riff({chunk("junk", "abc"), mono8, data(samples8)}) << clip8;
        // The reader cannot count on knowing the format by the time it meets the data, so it has
        // to find both chunks before it builds the clip.
        QTest::newRow("fmt after the data") << riff({data(samples8), mono8}) << clip8;
        // Dropping the pad byte makes the file one byte shorter, so the RIFF size is lowered from
        // 44 to 4 + 24 + 8 + 7 = 43. Left alone it would reach past the end, which is refused
        // below.
        QTest::newRow("odd data ends the file without a pad byte")
            << riff({mono8, data(samples8)}).chopped(1).replace(4, 4, le32(4 + mono8.size() + 8 + 7))
            << clip8;
        // Fourteen bytes hold three whole frames of four and two bytes more. The clip keeps the
        // first twelve and so equals clip16.
        QTest::newRow("partial last frame dropped")
            << riff({fmt(1, 2, 44100, 16), data(samples16 + "\x01\x02")}) << clip16;
    }

    void acceptsPlayablePcm() {
        QFETCH(QByteArray, file);
        QFETCH(WavClip, expected);
        const auto clip = readWav(file);
        QVERIFY(clip.has_value());
        QCOMPARE(*clip, expected);
    }

    void rejectsWhatCannotBePlayed_data() {
        QTest::addColumn<QByteArray>("file");
        const QByteArray good = riff({mono8, data(samples8)});

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header cut short") << good.left(10);
        QTest::newRow("text, not RIFF") << QStringLiteral("بسم الله نبدأ\nالعلم نور\n").toUtf8();
        QTest::newRow("big-endian RIFX") << QByteArray(good).replace(0, 4, "RIFX");
        QTest::newRow("RIFF but not WAVE") << QByteArray(good).replace(8, 4, "AVI ");
        // Takes away the pad byte and the last three samples, while the size fields still claim
        // them.
        QTest::newRow("truncated in the data") << good.chopped(4);
        // riff() computes the outer size from what is really there, so the data chunk's own size
        // is the one thing wrong.
        QTest::newRow("data size beyond the end") << riff({mono8, "data" + le32(100) + samples8});
        // The payload starts at offset 44. Added in 32 bits, 44 + 0xffffffff wraps to 43 and would
        // look as if it were inside the file.
        QTest::newRow("chunk size near 4 GiB") << riff({mono8, "data" + le32(0xffffffff) + samples8});
        // Uses the whole file size, 52, where 44 is right, so the RIFF chunk claims eight bytes
        // more than there are.
        QTest::newRow("RIFF size beyond the end") << QByteArray(good).replace(4, 4, le32(good.size()));
        QTest::newRow("missing fmt") << riff({data(samples8)});
        QTest::newRow("missing data") << riff({mono8, info});
        // The chunk after the short fmt begins with bytes that would pass for "8 bits".
        QTest::newRow("fmt shorter than 16 bytes") << riff({chunk("fmt ", mono8.mid(8, 14)),
                                                            QByteArray("\x08\x00"
                                                                       "ab",
                                                                       4) +
                                                                le32(0),
                                                            data(samples8)});
        QTest::newRow("IEEE float, tag 3") << riff({fmt(3, 1, 11025, 32), data(samples8)});
        // The other fields describe plain mono 8-bit sound, so the tag alone has to lead to the
        // refusal. The A-law and mu-law rows work the same way.
        QTest::newRow("extensible, tag 0xFFFE") << riff({fmt(0xfffe, 1, 11025, 8, true), data(samples8)});
        QTest::newRow("ADPCM, tag 2") << riff({fmt(2, 1, 11025, 4), data(samples8)});
        QTest::newRow("A-law, tag 6") << riff({fmt(6, 1, 8000, 8), data(samples8)});
        QTest::newRow("mu-law, tag 7") << riff({fmt(7, 1, 8000, 8), data(samples8)});
        QTest::newRow("24-bit PCM") << riff({fmt(1, 1, 44100, 24), data(samples8)});
        QTest::newRow("three channels") << riff({fmt(1, 3, 44100, 8), data(samples8)});
        QTest::newRow("zero sample rate") << riff({fmt(1, 1, 0, 8), data(samples8)});
        // Two channels of 16 bits need four bytes a frame, but the header says two.
        QTest::newRow("block align disagrees") << riff({fmt(1, 2, 44100, 16, false, 2), data(samples16)});
    }

    void rejectsWhatCannotBePlayed() {
        QFETCH(QByteArray, file);
        QVERIFY(!readWav(file).has_value());
    }

    void listsChunksInFileOrderAcrossPadBytes() {
        const QByteArray file = riff({chunk("junk", "abc"), mono8, data(samples8), info});
        const auto chunks = readWaveChunks(file);
        QVERIFY(chunks.has_value());
        QByteArrayList ids;
        for (const RiffChunk& c : *chunks)
            ids << c.id;
        QCOMPARE(ids, (QByteArrayList{"junk", "fmt ", "data", "LIST"}));
        // Each payload starts right after its 8-byte header; odd chunks are followed by one pad byte.
        QCOMPARE(chunks->at(0).offset, 20);
        // The first payload has 3 bytes and a pad byte, then comes the next 8-byte header: 20 + 4
        // + 8 = 32.
        QCOMPARE(chunks->at(1).offset, 20 + 4 + 8);
        // The fmt payload is 16 bytes, an even size, so no pad byte follows it: 32 + 16 + 8 = 56.
        QCOMPARE(chunks->at(2).offset, 32 + 16 + 8);
        // The pad byte is not part of the size: it stays 7, although the next chunk is found 8
        // bytes further on.
        QCOMPARE(chunks->at(2).size, samples8.size());
        // Seven samples and the pad byte take 8, and the LIST header another 8, which gives 72.
        QCOMPARE(chunks->at(3).offset, 56 + 8 + 8);
        QCOMPARE(file.mid(chunks->at(2).offset, chunks->at(2).size), samples8);
    }
};

QTEST_GUILESS_MAIN(WavReaderTest)
#include "tst_wavreader.moc"
