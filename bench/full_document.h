// SPDX-License-Identifier: GPL-3.0-or-later
// The largest QX50 document (99 objects of 99 tests, every third test commented) and the
// median of repeated timings, shared by the benchmarks of documents.
#pragma once

#include "qx50/document.h"
#include "qx50/instrument_records.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

// The runs are sorted and the middle one is taken; with an even count, such as 4 runs, index 2
// picks the later of the two middle times.
inline double MedianSeconds(int runs, const std::function<void()> &body)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        body();
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

inline CQX50Doc FullDocument()
{
    // The vector is value-initialised, so every byte of the 99 records that the loop leaves unset
    // stays zero.
    std::vector<std::uint8_t> records(99 * kInstrumentTestRecordSize);
    for (std::size_t t = 0; t < 99; ++t) {
        std::uint8_t *r = records.data() + t * kInstrumentTestRecordSize;
        r[0] = static_cast<std::uint8_t>(t + 1);
        // The upper bits cycle through 1..7 as t grows: for t = 9, 9 % 7 + 1 = 3, which gives 0x85
        // | 0x30 = 0xB5.
        r[1] = static_cast<std::uint8_t>(0x85 | ((t % 7 + 1) << 4));
        r[2] = 0x23;
        r[3] = 0x8A;
        r[4] = static_cast<std::uint8_t>(t);
        r[8] = 0xD0;
        r[9] = 0x07;
        r[12] = 0x89;
        r[13] = 0x01;
        // The product is truncated to a byte: for t = 98, 686 wraps to 174.
        r[16] = static_cast<std::uint8_t>(t * 7);
        r[17] = static_cast<std::uint8_t>(t % 0xF0);
    }
    CQX50Doc doc;
    // Each object is built from the same 99 records, and the objects are numbered 1 to 99.
    for (int o = 1; o <= 99; ++o)
        doc.AddObjectFromRecords("Object  n\xB0" + std::to_string(o), static_cast<std::uint8_t>(o),
                                 records.data(), 99);
    // Objects are addressed here from 0; t = 0, 3, ... 96 gives 33 replaced tests per object.
    for (std::size_t o = 0; o < 99; ++o)
        for (std::size_t t = 0; t < 99; t += 3)
            doc.ReplaceTest(o, t,
                            "joint " + std::to_string(t) + " checked after repair of the busbar");
    return doc;
}
