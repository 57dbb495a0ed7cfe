// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/object_stats.h"

#include "qx50/dut.h"

void ObjectStats::Add(const ObjectStats &other)
{
    tests += other.tests;
    errors += other.errors;
    crossed1 += other.crossed1;
    crossed2 += other.crossed2;
    // Only the counts are added here; the measures' own figures are combined by SeriesStats.
    values.Merge(other.values);
}

bool ShownInMilliohms(const SeriesStats &values)
{
    // With no measure, Maximum is empty and the answer is false; otherwise every measure must lie
    // strictly between -1 and 1: 0.25 and 0.8 give true, 1.0 gives false.
    return values.Maximum() && *values.Maximum() < 1.0 && *values.Minimum() > -1.0;
}

ObjectStats SummariseObject(const CDut &object)
{
    ObjectStats stats;
    for (const CTest &test : object.GetTests()) {
        ++stats.tests;
        // Error tests add nothing to the measures; a test with neither an error nor a measure
        // counts only in `tests`.
        if (test.HasMeasureError())
            ++stats.errors;
        else if (const auto ohms = test.MeasureOhms())
            stats.values.Add(*ohms);
        // A crossed threshold counts only while it is active.
        stats.crossed1 += test.IsActive(1) && test.IsCrossed(1) ? 1 : 0;
        stats.crossed2 += test.IsActive(2) && test.IsCrossed(2) ? 1 : 0;
    }
    return stats;
}

ObjectStats SummariseObjects(const std::vector<CDut> &objects)
{
    ObjectStats stats;
    for (const CDut &object : objects)
        stats.Add(SummariseObject(object));
    return stats;
}
