// SPDX-License-Identifier: GPL-3.0-or-later
// A simulated memory in which every object holds its 99 tests, with plausible modes, ranges
// and values: the largest transfer an instrument can make.
#pragma once

#include "qx50com.h"
#include "qxsim/simulator.h"

#include <cstdint>

inline qxsim::Memory FullMemory(int objects)
{
    qxsim::Memory memory;
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int object = 1; object <= objects; ++object) {
        auto &tests = memory[object];
        for (int t = 1; t <= QX50_MAX_TESTS; ++t) {
            qxsim::TestRecord r;
            r.number = static_cast<uint8_t>(t);
            r.mode = static_cast<uint8_t>(1 + next() % 3);
            r.range = static_cast<uint8_t>(1 + next() % 7);
            r.value = static_cast<uint16_t>(next() % 50000);
            tests.push_back(r.encode());
        }
    }
    return memory;
}
