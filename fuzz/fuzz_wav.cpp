// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The WAV reader: any bytes are walked as RIFF chunks. Every chunk it reports
// lies inside the file, in file order and without overlap; a clip it accepts
// is PCM it can play, made of whole frames taken from the file.
#include "game/sound/WavReader.h"

#include <cstdlib>

using namespace zenvara;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView file(data, qsizetype(size));
    const auto chunks = readWaveChunks(file);
    if (chunks) {
        qsizetype previousEnd = 12;
        for (const RiffChunk& chunk : *chunks) {
            if (chunk.id.size() != 4 || chunk.offset < previousEnd + 8 || chunk.size < 0 ||
                chunk.offset + chunk.size > file.size())
                std::abort();
            previousEnd = chunk.offset + chunk.size;
        }
    }
    const auto clip = readWav(file);
    if (!clip)
        return 0;
    if (!chunks)
        std::abort();
    const int frame = clip->channels * clip->bitsPerSample / 8;
    if ((clip->channels != 1 && clip->channels != 2) ||
        (clip->bitsPerSample != 8 && clip->bitsPerSample != 16) || clip->sampleRate < 1 ||
        clip->sampleRate > 192000 || clip->pcm.size() % frame != 0)
        std::abort();
    // The samples are the start of the first data chunk, less a partial frame.
    const RiffChunk* samples = nullptr;
    for (const RiffChunk& chunk : *chunks)
        if (!samples && chunk.id == "data")
            samples = &chunk;
    if (!samples || samples->size - clip->pcm.size() >= frame ||
        file.sliced(samples->offset, clip->pcm.size()) != clip->pcm)
        std::abort();
    return 0;
}
