// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reflection's pixel work: the wave table, the ripple's phase, the
// rendered buffer on small synthetic captures, and where the reflection of a
// window stands.

#include "game/effects/ReflectionPixels.h"

#include <QByteArray>
#include <QTest>

using namespace zenvara;

namespace {

// A bottom-up capture whose pixel (x, row) is blue x, green row, red 200 and
// an unused fourth byte of 77, unless a test sets it otherwise.
struct Capture {
    Capture(int width, int height) : width(width), height(height), bytes(width * height * 4, '\0') {
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < width; ++x)
                set(x, row, uchar(x), uchar(row), 200);
    }
    void set(int x, int row, uchar blue, uchar green, uchar red) {
        uchar* p = reinterpret_cast<uchar*>(bytes.data()) + (row * width + x) * 4;
        p[0] = blue;
        p[1] = green;
        p[2] = red;
        p[3] = 77;
    }
    const uchar* pixel(int x, int row) const {
        return reinterpret_cast<const uchar*>(bytes.constData()) + (row * width + x) * 4;
    }
    CaptureView view() const {
        return {width, height, reinterpret_cast<const uchar*>(bytes.constData()), qsizetype(width) * 4};
    }
    int width, height;
    QByteArray bytes;
};

// A bottom-up buffer, filled with a pattern first so that a pixel the render
// leaves alone shows.
struct Buffer {
    Buffer(int width, int height) : width(width), height(height), bytes(width * height * 4, '\x5A') {}
    const uchar* pixel(int x, int row) const {
        return reinterpret_cast<const uchar*>(bytes.constData()) + (row * width + x) * 4;
    }
    BufferView view() {
        return {width, height, reinterpret_cast<uchar*>(bytes.data()), qsizetype(width) * 4};
    }
    int width, height;
    QByteArray bytes;
};

QByteArray render(const Capture& capture, qint64 clock, int width, int height) {
    Buffer buffer(width, height);
    Render_Reflection(capture.view(), clock, buffer.view());
    return buffer.bytes;
}

} // namespace

class ReflectionPixelsTest : public QObject {
    Q_OBJECT
private slots:
    void roundsHalvesToEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("0.5 to 0") << 0.5 << 0.0;
        QTest::newRow("1.5 to 2") << 1.5 << 2.0;
        QTest::newRow("2.5 to 2") << 2.5 << 2.0;
        QTest::newRow("-0.5 to 0") << -0.5 << 0.0;
        QTest::newRow("-2.5 to -2") << -2.5 << -2.0;
        QTest::newRow("-3.5 to -4") << -3.5 << -4.0;
        QTest::newRow("just below a half goes down") << 16.4989 << 16.0;
        QTest::newRow("past a half goes up") << 24.749 << 25.0;
        QTest::newRow("negative past a half goes down") << -24.749 << -25.0;
    }
    void roundsHalvesToEven() {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(roundHalfToEven(value), rounded);
    }

    void waveTable_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("value");
        QTest::newRow("0: start of a period") << 0 << 0;
        QTest::newRow("5: 16.499 rounds down") << 5 << 16;
        QTest::newRow("8: 24.749 rounds up") << 8 << 25;
        QTest::newRow("13: 33.493 rounds down") << 13 << 33;
        QTest::newRow("16: crest") << 16 << 35;
        QTest::newRow("24: falling") << 24 << 25;
        QTest::newRow("32: half period") << 32 << 0;
        QTest::newRow("48: trough") << 48 << -35;
        QTest::newRow("200: fourth period, 8 past its start") << 200 << 25;
        QTest::newRow("240: fourth period's trough") << 240 << -35;
        QTest::newRow("256: end of the fourth period") << 256 << 0;
    }
    void waveTable() {
        QFETCH(int, index);
        QFETCH(int, value);
        QCOMPARE(zenvara::waveTable()[index], value);
    }

    void waveTableRepeatsEvery64() {
        const WaveTable& wave = zenvara::waveTable();
        for (int i = 0; i + 64 < int(wave.size()); ++i)
            QCOMPARE(wave[i + 64], wave[i]);
    }

    void phase_data() {
        QTest::addColumn<qint64>("clock");
        QTest::addColumn<int>("phase");
        QTest::newRow("0 ms") << qint64(0) << 0;
        QTest::newRow("15 ms: still 0") << qint64(15) << 0;
        QTest::newRow("16 ms: one step") << qint64(16) << 1;
        QTest::newRow("999 ms: last step of the second") << qint64(999) << 62;
        QTest::newRow("1000 ms: back to 0 at the whole second") << qint64(1000) << 0;
        QTest::newRow("12345 ms") << qint64(12345) << 21;
        QTest::newRow("2^32 - 1 ms: 4294967295 mod 1000 is 295") << qint64(4294967295) << 18;
        QTest::newRow("2^32 ms wraps to 0") << (qint64(1) << 32) << 0;
        QTest::newRow("2^32 + 500 ms counts as 500, not as 796") << (qint64(1) << 32) + 500 << 31;
    }
    void phase() {
        QFETCH(qint64, clock);
        QFETCH(int, phase);
        QCOMPARE(reflectionPhase(clock), phase);
    }

    // One line of a 128-line reflection of a capture 64 pixels wide in a
    // buffer 104 wide, at phase 0: the line's alpha, and for two buffer
    // columns the capture column they show (-1: transparent).
    void renderedLine_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("alpha");
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("source1");
        QTest::addColumn<int>("x2");
        QTest::addColumn<int>("source2");
        // 127 x 255 / 128 = 253; the shift 35 x 2 / 255 rounds to 0.
        QTest::newRow("top line: alpha 253, unshifted, left edge") << 127 << 253 << 19 << -1 << 20 << 0;
        QTest::newRow("top line: right edge") << 127 << 253 << 83 << 63 << 84 << -1;
        // Line 16: alpha 31; the shift 35 x 224 / 255 = 30 pulls the board left
        // into the margin, and past its last column is transparent.
        QTest::newRow("shifted right: margin filled") << 16 << 31 << 0 << 10 << 53 << 63;
        QTest::newRow("shifted right: past the last column") << 16 << 31 << 54 << -1 << 103 << -1;
        // Line 48: alpha 95; the shift -35 x 160 / 255 = -21 (toward zero).
        QTest::newRow("shifted left: before the first column") << 48 << 95 << 0 << -1 << 40 << -1;
        QTest::newRow("shifted left: first column") << 48 << 95 << 41 << 0 << 103 << 62;
    }
    void renderedLine() {
        QFETCH(int, line);
        QFETCH(int, alpha);
        QFETCH(int, x1);
        QFETCH(int, source1);
        QFETCH(int, x2);
        QFETCH(int, source2);
        const Capture capture(64, 140);
        Buffer buffer(104, 128);
        Render_Reflection(capture.view(), 0, buffer.view());
        // The top line mirrors the capture's third line from the bottom.
        const int captureRow = 2 + (127 - line);
        for (const auto& [x, source] : {std::pair{x1, source1}, std::pair{x2, source2}}) {
            const uchar* got = buffer.pixel(x, line);
            if (source < 0) {
                QCOMPARE(QByteArray(reinterpret_cast<const char*>(got), 4), QByteArray(4, '\0'));
                continue;
            }
            const uchar* in = capture.pixel(source, captureRow);
            QCOMPARE(int(got[0]), in[0] * alpha / 255);
            QCOMPARE(int(got[1]), in[1] * alpha / 255);
            QCOMPARE(int(got[2]), in[2] * alpha / 255);
            QCOMPARE(int(got[3]), alpha);
        }
    }

    void bottomLineIsFullyTransparent() {
        const Capture capture(64, 140);
        const QByteArray bytes = render(capture, 777, 104, 128);
        QCOMPARE(bytes.left(104 * 4), QByteArray(104 * 4, '\0'));
    }

    // Each colour byte times alpha / 255, cut toward zero: 128 x 253 / 255 is 126.99.
    void premultiplicationRoundsTowardZero() {
        Capture capture(64, 140);
        capture.set(0, 2, 255, 128, 1);
        Buffer buffer(104, 128);
        Render_Reflection(capture.view(), 0, buffer.view());
        const uchar* top = buffer.pixel(20, 127);
        QCOMPARE(QList<int>({top[0], top[1], top[2], top[3]}), QList<int>({253, 126, 0, 253}));
    }

    // Every byte is written, whatever the buffer held.
    void sameClockAndCaptureGiveSameBytes() {
        const Capture capture(64, 140);
        const QByteArray first = render(capture, 123456, 104, 128);
        Buffer dirty(104, 128);
        dirty.bytes.fill('\xFF');
        Render_Reflection(capture.view(), 123456, dirty.view());
        QCOMPARE(dirty.bytes, first);
        QCOMPARE(render(capture, 123456 + 5000, 104, 128), first);
        QVERIFY(render(capture, 123456 + 16, 104, 128) != first);
    }

    // Every colour byte of every pixel that shows the capture, whatever its
    // value and at every alpha, is the capture's byte times alpha / 255 cut
    // toward zero (a capture of all byte values, shown unshifted at the clock
    // whose wave is 0 on the top line); the fourth byte is alpha.
    void everyShownByteIsPremultiplied() {
        Capture capture(67, 140);
        for (int row = 0; row < 140; ++row)
            for (int x = 0; x < 67; ++x)
                capture.set(x, row, uchar(x * 4 + row), uchar(255 - x * 3 - row), uchar((x + row) * 37));
        Buffer buffer(107, 128);
        Render_Reflection(capture.view(), 0, buffer.view());
        const WaveTable& wave = zenvara::waveTable();
        for (int line = 0; line < 128; ++line) {
            const int alpha = line * 255 / 128;
            const int shift = wave[line % 256] * (255 - alpha) / 255;
            for (int x = 0; x < 107; ++x) {
                const int source = x - 20 + shift;
                if (source < 0 || source >= 67)
                    continue;
                const uchar* in = capture.pixel(source, 2 + (127 - line));
                const uchar* got = buffer.pixel(x, line);
                for (int byte = 0; byte < 3; ++byte)
                    QCOMPARE(int(got[byte]), in[byte] * alpha / 255);
                QCOMPARE(int(got[3]), alpha);
            }
        }
    }

    // The phase jumps back at each whole second and the 32-bit clock wraps.
    void clockStepsAndWraps() {
        const Capture capture(64, 140);
        QCOMPARE(render(capture, 1000, 104, 128), render(capture, 0, 104, 128));
        QVERIFY(render(capture, 999, 104, 128) != render(capture, 1000, 104, 128));
        QCOMPARE(render(capture, (qint64(1) << 32) + 500, 104, 128), render(capture, 500, 104, 128));
        QVERIFY(render(capture, (qint64(1) << 32) + 500, 104, 128) != render(capture, 796, 104, 128));
    }

    // A capture lower than the reflection: the lines that would mirror rows
    // above its top are transparent instead of read from outside it.
    void linesAboveTheCaptureAreTransparent() {
        const Capture capture(64, 50);
        Buffer buffer(104, 128);
        Render_Reflection(capture.view(), 0, buffer.view());
        // Line 80 mirrors capture row 49, line 79 would mirror row 50.
        QCOMPARE(int(buffer.pixel(20, 80)[3]), 80 * 255 / 128);
        for (int line = 0; line < 80; ++line)
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(buffer.pixel(0, line)), 104 * 4),
                     QByteArray(104 * 4, '\0'));
    }

    // A capture may be read top-down through a negative stride: the same
    // picture gives the same bytes.
    void topDownCaptureGivesTheSameBytes() {
        const Capture capture(64, 140);
        QByteArray flipped;
        for (int row = 139; row >= 0; --row)
            flipped.append(capture.bytes.mid(row * 64 * 4, 64 * 4));
        const CaptureView topDown{64, 140, reinterpret_cast<const uchar*>(flipped.constData()) + 139 * 64 * 4,
                                  -64 * 4};
        Buffer buffer(104, 128);
        Render_Reflection(topDown, 4321, buffer.view());
        QCOMPARE(buffer.bytes, render(capture, 4321, 104, 128));
    }

    void reflectionRect_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("reflectionHeight");
        QTest::newRow("500 px: 128") << 500 << 128;
        QTest::newRow("257 px: 128") << 257 << 128;
        QTest::newRow("256 px: half, 128") << 256 << 128;
        QTest::newRow("200 px: half, 100") << 200 << 100;
        QTest::newRow("201 px: half rounded down, 100") << 201 << 100;
    }
    void reflectionRect() {
        QFETCH(int, height);
        QFETCH(int, reflectionHeight);
        const ScreenRect window{100, 40, 719, 40 + height};
        const ScreenRect expected{80, 40 + height, 739, 40 + height + reflectionHeight};
        QCOMPARE(zenvara::reflectionRect(window), expected);
    }
};

QTEST_APPLESS_MAIN(ReflectionPixelsTest)
#include "tst_reflectionpixels.moc"
