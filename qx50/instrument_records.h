// SPDX-License-Identifier: GPL-3.0-or-later
// Tests built from the 18-byte test records of the instrument memory.
#pragma once

#include "qx50/dut.h"

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr std::size_t kInstrumentTestRecordSize = 18;

// Appends one test per record to the last object of `objects` (nothing when there is none).
// `records` holds `count` consecutive records.
void AddTestsFromRecords(std::vector<CDut> &objects, std::uint8_t objectNumber,
                         const std::uint8_t *records, std::size_t count);
