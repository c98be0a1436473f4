// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reflection's pixel work for the board's 659 x 128 reflection: one frame
// rendered from a capture of the board, against a plain copy of as many bytes
// (the memory-bandwidth floor); both also from captures that are not in the
// processor's caches, as a capture of the window each 50 ms is not.
#include "game/effects/ReflectionPixels.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

using namespace zenvara;

namespace {

constexpr int Width = 659;
constexpr int Height = 128;
// The board's capture: its menu bar and content.
constexpr int CaptureWidth = 619;
constexpr int CaptureHeight = 520;

std::vector<uchar> captureBytes() {
    std::vector<uchar> bytes(size_t(CaptureWidth) * CaptureHeight * 4);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uchar(i * 7 + i / 4096);
    return bytes;
}

// Enough copies of the capture (64 MiB) that the one read next has left the
// caches since it was last read.
std::vector<std::vector<uchar>> uncachedCaptures() {
    const std::vector<uchar> capture = captureBytes();
    return std::vector<std::vector<uchar>>((64u << 20) / capture.size() + 1, capture);
}

} // namespace

static void BM_RenderReflection(benchmark::State& bench) {
    const std::vector<uchar> capture = captureBytes();
    std::vector<uchar> buffer(size_t(Width) * Height * 4);
    const CaptureView in{CaptureWidth, CaptureHeight, capture.data(), CaptureWidth * 4};
    const BufferView out{Width, Height, buffer.data(), Width * 4};
    qint64 clock = 0;
    for (auto _ : bench) {
        Render_Reflection(in, clock, out);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
        clock += 50;
    }
    bench.SetBytesProcessed(bench.iterations() * qint64(buffer.size()));
}
BENCHMARK(BM_RenderReflection);

static void BM_CopySameBytes(benchmark::State& bench) {
    const std::vector<uchar> capture = captureBytes();
    std::vector<uchar> buffer(size_t(Width) * Height * 4);
    for (auto _ : bench) {
        std::memcpy(buffer.data(), capture.data(), buffer.size());
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    bench.SetBytesProcessed(bench.iterations() * qint64(buffer.size()));
}
BENCHMARK(BM_CopySameBytes);

static void BM_RenderReflectionUncached(benchmark::State& bench) {
    const std::vector<std::vector<uchar>> captures = uncachedCaptures();
    std::vector<uchar> buffer(size_t(Width) * Height * 4);
    const BufferView out{Width, Height, buffer.data(), Width * 4};
    qint64 clock = 0;
    size_t next = 0;
    for (auto _ : bench) {
        const CaptureView in{CaptureWidth, CaptureHeight, captures[next].data(), CaptureWidth * 4};
        next = (next + 1) % captures.size();
        Render_Reflection(in, clock, out);
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
        clock += 50;
    }
    bench.SetBytesProcessed(bench.iterations() * qint64(buffer.size()));
}
BENCHMARK(BM_RenderReflectionUncached);

static void BM_CopySameBytesUncached(benchmark::State& bench) {
    const std::vector<std::vector<uchar>> captures = uncachedCaptures();
    std::vector<uchar> buffer(size_t(Width) * Height * 4);
    size_t next = 0;
    for (auto _ : bench) {
        std::memcpy(buffer.data(), captures[next].data(), buffer.size());
        next = (next + 1) % captures.size();
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
    bench.SetBytesProcessed(bench.iterations() * qint64(buffer.size()));
}
BENCHMARK(BM_CopySameBytesUncached);

BENCHMARK_MAIN();
