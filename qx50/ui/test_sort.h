// SPDX-License-Identifier: GPL-3.0-or-later
// The orders of the test list's columns: a click on a column flips its direction (the first
// click sorts descending); the two threshold columns instead step through four modes.
#pragma once

#include "qx50/test.h"

#include <array>
#include <cstdint>

class TestSort {
public:
    static constexpr int kColumns = 13;

    // Records a click on the column's header.
    void Click(int column);
    int Column() const { return m_column; }
    bool Descending(int column) const { return (m_directions >> column) & 1u; }
    // 0 before the first click, then 1..4.
    int ThresholdMode(int k) const { return m_thresholdMode[k == 2 ? 1 : 0]; }

    // Negative when a goes before b in the recorded column's order, 0 when they compare equal.
    int Compare(const CTest &a, const CTest &b) const;

private:
    int m_column = -1;
    std::uint32_t m_directions = 0;
    std::array<int, 2> m_thresholdMode{};
};
