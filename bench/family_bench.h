// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks of large family documents share: the best of repeated timings, the end
// of a benchmark that went wrong, and a document of many long bursts.
#pragma once

#include "qx6x/burst.h"
#include "qx6x/qx6x_doc.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

// The shortest of `rounds` runs, in seconds: the least disturbed by the rest of the machine.
inline double BestSeconds(int rounds, const std::function<void()> &run)
{
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        best = std::min(
            best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

[[noreturn]] inline void Fail(const char *bench, const std::string &what)
{
    std::fprintf(stderr, "%s: %s\n", bench, what.c_str());
    std::exit(1);
}

// Adds `bursts` bursts named "Burst 0", "Burst 1"... to the root; `fill(burst, n)` gives
// burst n its measurements.
inline void AddBursts(CQX6xDoc &doc, int bursts, const std::function<void(CBurst &, int)> &fill)
{
    for (int b = 0; b < bursts; ++b) {
        auto burst = std::make_unique<CBurst>();
        burst->name = "Burst " + std::to_string(b);
        fill(*burst, b);
        doc.Root().Add(std::move(burst));
    }
}
