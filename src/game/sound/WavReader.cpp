// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/sound/WavReader.h"

#include <QtEndian>
#include <algorithm>

namespace zenvara {

namespace {

// The highest rate accepted; it keeps every field within the range of int.
constexpr quint32 maxSampleRate = 192000;

// Callers make sure that both bytes at `at` lie inside `bytes`; the address need not be aligned.
quint16 readU16(QByteArrayView bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.data() + at);
}
quint32 readU32(QByteArrayView bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

// When an id occurs twice, the first chunk wins. The pointer leads into `chunks`, so it holds only
// while that list lives unchanged.
const RiffChunk* findChunk(const QList<RiffChunk>& chunks, QByteArrayView id) {
    const auto it =
        std::find_if(chunks.begin(), chunks.end(), [&](const RiffChunk& c) { return c.id == id; });
    return it == chunks.end() ? nullptr : &*it;
}

} // namespace

std::optional<QList<RiffChunk>> readWaveChunks(QByteArrayView file) {
    if (file.size() < 12 || file.first(4) != "RIFF" || file.sliced(8, 4) != "WAVE")
        return std::nullopt;
    // Sizes are unsigned 32-bit; 64-bit arithmetic keeps a huge size from wrapping around.
    const qint64 end = 8 + qint64(readU32(file, 4));
    // Bytes past the declared end are ignored. A declared size of 0 gives an end of 8, so the loop
    // never runs and the list is empty.
    if (end > file.size())
        return std::nullopt;

    QList<RiffChunk> chunks;
    qint64 pos = 12;
    // Fewer than 8 bytes cannot hold a chunk header. The difference is signed, so it also ends the
    // loop when a missing last pad byte puts `pos` past `end`.
    while (end - pos >= 8) {
        const qint64 payload = pos + 8;
        const qint64 size = readU32(file, pos + 4);
        if (size > end - payload)
            return std::nullopt;
        chunks.append({file.sliced(pos, 4).toByteArray(), payload, size});
        // A 5-byte payload at 20 is followed by one pad byte, so the next header is at 26.
        pos = payload + size + (size & 1);
    }
    return chunks;
}

namespace {

// The clip's format, with its samples still to be filled in, and where they lie in `file`.
struct ParsedWav {
    WavClip clip;
    QByteArrayView samples;
};

std::optional<ParsedWav> parseWav(QByteArrayView file) {
    const auto chunks = readWaveChunks(file);
    if (!chunks)
        return std::nullopt;
    const RiffChunk* format = findChunk(*chunks, "fmt ");
    const RiffChunk* data = findChunk(*chunks, "data");
    if (!format || !data || format->size < 16)
        return std::nullopt;

    const quint16 tag = readU16(file, format->offset);
    const quint16 channels = readU16(file, format->offset + 2);
    const quint32 rate = readU32(file, format->offset + 4);
    const quint16 blockAlign = readU16(file, format->offset + 12);
    const quint16 bits = readU16(file, format->offset + 14);
    // 16-bit stereo needs a `blockAlign` of 2 * 16 / 8 = 4. This test also rules out 0, by which
    // the remainder below could not be taken.
    if (tag != 1 || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate == 0 ||
        rate > maxSampleRate || blockAlign != channels * bits / 8)
        return std::nullopt;

    // With 4-byte frames, 10 bytes of data keep 8.
    const qsizetype wholeFrames = data->size - data->size % blockAlign;
    return ParsedWav{{channels, int(rate), bits, {}}, file.sliced(data->offset, wholeFrames)};
}

} // namespace

std::optional<WavClip> readWav(QByteArrayView file) {
    auto parsed = parseWav(file);
    if (!parsed)
        return std::nullopt;
    parsed->clip.pcm = parsed->samples.toByteArray();
    return parsed->clip;
}

std::optional<WavClip> readWavInPlace(QByteArrayView file) {
    auto parsed = parseWav(file);
    if (!parsed)
        return std::nullopt;
    // The array only points into `file`, as do copies of the clip, so those bytes must outlive
    // them all unchanged.
    parsed->clip.pcm = QByteArray::fromRawData(parsed->samples.data(), parsed->samples.size());
    return parsed->clip;
}

} // namespace zenvara
