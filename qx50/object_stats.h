// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of an object's tests, or of a whole document's: how many tests, how many hold a
// measure and how many an error code, how many crossed each threshold, and the figures of
// the measures in ohms.
#pragma once

#include "common/series_stats.h"

#include <cstddef>
#include <vector>

class CDut;

struct ObjectStats {
    std::size_t tests = 0;
    // Tests whose measure is an error code ("ErrN").
    std::size_t errors = 0;
    // Tests whose threshold 1 (or 2) is active and crossed, as the alarm icons show them.
    std::size_t crossed1 = 0;
    std::size_t crossed2 = 0;
    // The measures in ohms; values().Count() is the number of tests with a measure.
    SeriesStats values;

    void Add(const ObjectStats &other);
};

// Whether figures of these measures read best in milliohms: while every one of them lies below
// one ohm, as on the instrument's milliohm ranges.
bool ShownInMilliohms(const SeriesStats &values);

ObjectStats SummariseObject(const CDut &object);
ObjectStats SummariseObjects(const std::vector<CDut> &objects);
