// SPDX-FileCopyrightText: 2026 the Zenvara developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <random>

namespace zenvara {

// The game's one uniform random source, seeded once: from the time of day in
// the program, from a fixed seed in tests.
class Random {
public:
    explicit Random(quint32 seed) : engine_(seed) {}

    // A uniform number in [0, 1).
    double uniform() { return std::generate_canonical<double, 53>(engine_); }

    // A random integer from 0 to n - 1: the whole part of n times a uniform number.
    int below(int n) { return static_cast<int>(n * uniform()); }

    // A random integer from 1 to n.
    int upTo(int n) { return below(n) + 1; }

private:
    std::mt19937 engine_;
};

// The program's seed: the time of day in milliseconds, mixed with the process
// id, so that two games started in the same millisecond (a class told "start
// now") still draw differently. For one process every millisecond of the day
// gives its own seed, and in one millisecond every process id does: the mix
// is one-to-one in each argument.
constexpr quint32 seedFromTimeOfDay(quint32 msecsSinceMidnight, quint32 processId) {
    quint32 x = msecsSinceMidnight ^ (processId * 0x9E3779B9u);
    // A one-to-one finaliser (MurmurHash3's) spreads nearby times over all bits.
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    x *= 0xC2B2AE35u;
    x ^= x >> 16;
    return x;
}

} // namespace zenvara
