// SPDX-License-Identifier: GPL-3.0-or-later
// A plausible memory content drawn from a seed: the same seed gives the same memory.
#pragma once

#include <cstdint>
#include <random>

#include "qxsim/records.h"

namespace qxsim {

// The draws of a random content, all from one seeded generator.
class Draw {
public:
    explicit Draw(uint32_t seed) : rng_(seed) {}
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
    double real(double lo, double hi)
    {
        return std::uniform_real_distribution<double>(lo, hi)(rng_);
    }
    double normal(double sigma) { return std::normal_distribution<double>(0.0, sigma)(rng_); }

private:
    std::mt19937 rng_;
};

Memory randomMemory(uint32_t seed);

}  // namespace qxsim
