// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace zenvara::soundgen {

namespace {

using Bytes = std::vector<unsigned char>;

// Keeps only the low 16 bits of `v`, least significant byte first: 0x12345 is stored as 45 23. A
// negative 16-bit sample passes through as its two's complement pattern.
void putU16(Bytes& out, std::uint32_t v) {
    out.push_back(v & 0xff);
    out.push_back((v >> 8) & 0xff);
}

void putU32(Bytes& out, std::uint32_t v) {
    putU16(out, v & 0xffff);
    putU16(out, v >> 16);
}

void putId(Bytes& out, std::string_view id) {
    out.insert(out.end(), id.begin(), id.end());
}

// A chunk is its id, its size and its payload, padded to an even length.
void putChunk(Bytes& out, std::string_view id, const Bytes& payload) {
    putId(out, id);
    // The size counts the payload alone, not the padding byte: 82499 bytes are announced as 82499
    // but take up 82500.
    putU32(out, std::uint32_t(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    if (payload.size() % 2)
        out.push_back(0);
}

Bytes formatPayload(const Track& track, int bits, int fmtSize) {
    // Bytes of one frame over all channels: 2 channels at 16 bits give 4, and at 44100 Hz that
    // makes 176400 bytes a second.
    const int blockAlign = track.channels() * bits / 8;
    Bytes fmt;
    putU16(fmt, 1); // PCM
    putU16(fmt, track.channels());
    putU32(fmt, track.sampleRate());
    putU32(fmt, track.sampleRate() * blockAlign);
    putU16(fmt, blockAlign);
    putU16(fmt, bits);
    if (fmtSize == 18)
        putU16(fmt, 0);
    return fmt;
}

Bytes samplePayload(const Track& track, int bits) {
    Bytes data;
    for (float s : track.samples()) {
        // Without the clamp a sample beyond full scale would wrap when narrowed: 1.1 gives 36044,
        // which reads back as a negative 16-bit value. In 8 bits the range -1 to 1 becomes 1 to
        // 255.
        const double x = std::clamp(double(s), -1.0, 1.0);
        if (bits == 8)
            data.push_back(static_cast<unsigned char>(std::lround(128 + 127 * x)));
        else
            putU16(data, static_cast<std::uint16_t>(std::lround(32767 * x)));
    }
    return data;
}

Bytes infoPayload(const std::string& title) {
    Bytes info;
    putId(info, "INFO");
    // The terminating zero is part of the payload and so of the chunk's size: a title of 15
    // characters gives 16 bytes and needs no padding.
    Bytes name(title.begin(), title.end());
    name.push_back(0);
    putChunk(info, "INAM", name);
    return info;
}

} // namespace

std::vector<unsigned char> encodeWav(const Track& track, int bitsPerSample, const WavLayout& layout) {
    Bytes body;
    putId(body, "WAVE");
    putChunk(body, "fmt ", formatPayload(track, bitsPerSample, layout.fmtSize));
    if (layout.factChunk) {
        Bytes fact;
        putU32(fact, track.frames());
        putChunk(body, "fact", fact);
    }
    putChunk(body, "data", samplePayload(track, bitsPerSample));
    if (!layout.title.empty())
        putChunk(body, "LIST", infoPayload(layout.title));

    Bytes file;
    putId(file, "RIFF");
    // `body` begins with the WAVE id, so this size covers everything after the first eight bytes
    // of the file.
    putU32(file, std::uint32_t(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

} // namespace zenvara::soundgen
