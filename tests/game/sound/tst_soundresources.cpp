// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/sound/WavReader.h"

#include <QFile>
#include <QStringDecoder>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cmath>

using namespace zenvara;

namespace {

// Gives an empty array when the entry cannot be opened, which a caller cannot tell from an empty
// entry.
QByteArray entry(int number) {
    QFile file(QStringLiteral(":/sounds/%1").arg(number));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sample `index` of the interleaved PCM scaled to [-1, 1]; 8-bit PCM is unsigned.
double sampleAt(const WavClip& clip, qsizetype index) {
    // Byte 128 is silence: 0 gives -1 and 255 gives 127/128, about 0.992. Without the cast a
    // signed char would put the upper half below zero.
    if (clip.bitsPerSample == 8)
        return (quint8(clip.pcm[index]) - 128) / 128.0;
    // A 16-bit sample takes two bytes, so the index is doubled to get its offset.
    return qFromLittleEndian<qint16>(clip.pcm.constData() + 2 * index) / 32768.0;
}

// Counts the samples of all channels together, not frames. Entry 104 has 198896 bytes of 16 bits,
// so 99448 samples, or 49724 stereo frames.
qsizetype sampleCount(const WavClip& clip) {
    return clip.pcm.size() / (clip.bitsPerSample / 8);
}

} // namespace

class SoundResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void entryMatchesTable_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("dataBytes");
        QTest::addColumn<int>("fmtSize");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("listAfterData");

        // The data size gives the duration: 21840 bytes at one byte a frame and 11025 frames a
        // second make 1.98 seconds.
        QTest::newRow("101 fifty-fifty") << 101 << 1 << 11025 << 8 << 21840 << 16 << 1.98 << false;
        QTest::newRow("102 suspense") << 102 << 1 << 22050 << 8 << 55104 << 18 << 2.50 << false;
        QTest::newRow("103 audience poll") << 103 << 1 << 22050 << 8 << 145548 << 18 << 6.60 << false;
        QTest::newRow("104 stored") << 104 << 2 << 44100 << 16 << 198896 << 18 << 1.13 << false;
        QTest::newRow("105 correct") << 105 << 2 << 44100 << 16 << 145624 << 18 << 0.83 << false;
        // The one entry here with an odd data size, followed by a LIST chunk. To find that chunk
        // the reader must step over the pad byte, which the 82499 does not include.
        QTest::newRow("106 opening") << 106 << 1 << 11025 << 8 << 82499 << 16 << 7.48 << true;
        QTest::newRow("107 tune 1") << 107 << 1 << 22050 << 8 << 305406 << 18 << 13.85 << false;
        QTest::newRow("108 tune 2") << 108 << 1 << 22050 << 8 << 229466 << 18 << 10.41 << false;
        QTest::newRow("109 next question") << 109 << 1 << 11025 << 8 << 40916 << 16 << 3.71 << false;
        QTest::newRow("110 telephone") << 110 << 1 << 22050 << 8 << 46060 << 18 << 2.09 << false;
        QTest::newRow("111 wrong") << 111 << 2 << 44100 << 16 << 215940 << 18 << 1.22 << false;
    }

    void entryMatchesTable() {
        QFETCH(int, number);
        QFETCH(int, channels);
        QFETCH(int, rate);
        QFETCH(int, bits);
        QFETCH(int, dataBytes);
        QFETCH(int, fmtSize);
        QFETCH(double, seconds);
        QFETCH(bool, listAfterData);

        const QByteArray file = entry(number);
        // The RIFF size leaves out the first eight bytes, the signature and the size field itself.
        QCOMPARE(qFromLittleEndian<quint32>(file.constData() + 4), quint32(file.size() - 8));
        const auto chunks = readWaveChunks(file);
        QVERIFY(chunks.has_value());
        QByteArrayList ids;
        // The ids are in the same order as the chunks, so an index found in one list is valid in
        // the other.
        for (const RiffChunk& c : *chunks)
            ids << c.id;
        // Comes before the lookups below, because indexOf() gives -1 for a missing id and that is
        // no valid index for at().
        QVERIFY(ids.contains("fmt ") && ids.contains("data"));

        const RiffChunk& format = chunks->at(ids.indexOf("fmt "));
        QCOMPARE(format.size, fmtSize);
        // The longer form ends with the size of an extension, 16 bytes into the payload. It is
        // zero here, so nothing follows it.
        if (fmtSize == 18)
            QCOMPARE(qFromLittleEndian<quint16>(file.constData() + format.offset + 16), 0);
        const qsizetype dataIndex = ids.indexOf("data");
        QCOMPARE(chunks->at(dataIndex).size, dataBytes);
        // A missing LIST chunk gives -1, which is below any index. Entries without one and entries
        // with one before the data both count as false.
        QCOMPARE(ids.indexOf("LIST") > dataIndex, listAfterData);
        // For entry 104: 2 channels of 16 bits are 4 bytes a frame, so 198896 bytes make 49724
        // frames.
        const int frames = dataBytes / (channels * bits / 8);
        // The chunk is optional. Where it is present, its first four bytes must hold the number of
        // frames, not of samples.
        if (const qsizetype fact = ids.indexOf("fact"); fact >= 0)
            QCOMPARE(qFromLittleEndian<quint32>(file.constData() + chunks->at(fact).offset), quint32(frames));

        const auto clip = readWav(file);
        QVERIFY(clip.has_value());
        QCOMPARE(clip->channels, channels);
        QCOMPARE(clip->sampleRate, rate);
        QCOMPARE(clip->bitsPerSample, bits);
        // The clip has to keep the full data size, so no entry may end in a partial frame that the
        // reader would drop.
        QCOMPARE(clip->pcm.size(), dataBytes);
        const double length = double(frames) / rate;
        // The table rounds to hundredths, so one percent is allowed. Entry 105 lasts 0.8255
        // seconds against 0.83 in the table, a difference of 0.0045 where 0.0083 is allowed.
        QVERIFY2(std::abs(length - seconds) <= 0.01 * seconds, qPrintable(QString::number(length)));
    }

    // A clip that starts or stops away from silence clicks; one far below full
    // scale is needlessly quiet on 8 bits; one at full scale has clipped.
    void clipIsCleanAndAudible_data() { entryMatchesTable_data(); }
    // Runs over the same table as entryMatchesTable() but fetches just the number; the format is
    // taken from the clip itself.
    void clipIsCleanAndAudible() {
        QFETCH(int, number);
        const auto clip = readWav(entry(number));
        QVERIFY(clip.has_value());
        const qsizetype count = sampleCount(*clip);
        for (int c = 0; c < clip->channels; ++c) {
            // Below 0.02 an 8-bit sample may be at most two steps from 128, as 3/128 is already
            // 0.023. In 16 bits that is up to 655 either way.
            QVERIFY2(std::abs(sampleAt(*clip, c)) < 0.02, "starts with a click");
            // The last frame begins one sample per channel before the end. With 10 stereo samples
            // these are 8 and 9.
            QVERIFY2(std::abs(sampleAt(*clip, count - clip->channels + c)) < 0.02, "ends with a click");
        }
        double peak = 0;
        for (qsizetype i = 0; i < count; ++i)
            peak = std::max(peak, std::abs(sampleAt(*clip, i)));
        // On 8 bits the byte 255 gives 0.992 and fails, while 254 gives 0.984 and passes. The peak
        // is taken over both channels together.
        QVERIFY2(peak > 0.5 && peak < 0.99, qPrintable(QString::number(peak)));
    }

    void someEntriesCarryFactChunk() {
        int withFact = 0;
        for (int number = 101; number <= 111; ++number) {
            const auto chunks = readWaveChunks(entry(number));
            QVERIFY(chunks.has_value());
            withFact += std::count_if(chunks->begin(), chunks->end(),
                                      [](const RiffChunk& c) { return c.id == "fact"; });
        }
        // entryMatchesTable() compares the frame count only where a fact chunk exists. This makes
        // sure that at least one entry reaches that comparison.
        QVERIFY(withFact > 0);
    }

    void silenceEntryIsTextNotAudio() {
        const QByteArray text = entry(112);
        // The size comes first because an empty array would show nothing about the text in the
        // checks that follow.
        QCOMPARE(text.size(), 117);
        QVERIFY(!readWaveChunks(text).has_value());
        QVERIFY(!readWav(text).has_value());
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8(text);
        // hasError() tells about what has been decoded so far, so it must come after the text was
        // turned into a string.
        QVERIFY(!utf8.hasError());
        QCOMPARE(decoded.count(u'\n'), 4);
    }
};

QTEST_GUILESS_MAIN(SoundResourcesTest)
#include "tst_soundresources.moc"
