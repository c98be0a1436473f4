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

} // namespace zenvara
