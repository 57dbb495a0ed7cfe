// SPDX-License-Identifier: GPL-3.0-or-later
// The points of a burst as the graph plots them: time in seconds against the measurement in the
// burst's display unit. A damaged or hand-made document may hold a delay that is not a time or
// measurements that are not numbers; those are left out and counted, so the chart and its
// autoscale only ever see finite points and the user is told what is missing.
#pragma once

#include <QString>
#include <QVector>
#include <cmath>
#include <cstddef>
#include <qcustomplot.h>

class CBurst;

// A burst's points read in place, by measurement index: measurement k has a point when its time
// and its value are finite numbers, and every step here passes over those that have none. A
// burst whose delay is not a positive number of seconds has no point at all.
class BurstMeasurements {
public:
    BurstMeasurements() = default;
    explicit BurstMeasurements(const CBurst &burst);

    // The measurements counted, with or without a point (0 without a time base).
    int Count() const { return m_count; }
    double Time(int k) const { return static_cast<double>(k) * m_delay; }
    double Value(int k) const;
    // Measurements first to first + count - 1 in the display unit, into `out`; far quicker than
    // one by one.
    void CopyValues(int first, int count, double *out) const;
    // Whether a measurement at `time` of `value` has a point.
    static bool IsPoint(double time, double value)
    {
        return std::isfinite(time) && std::isfinite(value);
    }
    // Fills `time` and `value` and says whether measurement k has a point.
    bool At(int k, double &time, double &value) const;
    bool HasPoint(int k) const;

    // The first measurement from k on that has a point (Count() when none), and the last up to
    // k (-1 when none).
    int NextPoint(int k) const;
    int PreviousPoint(int k) const;
    // The first measurement at `time` or later, and the first strictly later (Count() when none).
    int FirstFrom(double time) const;
    int FirstAfter(double time) const;
    // The point nearest to `time`, the earlier of two as near; -1 when there is none.
    int NearestPoint(double time) const;

private:
    const CBurst *m_burst = nullptr;
    int m_count = 0;
    double m_delay = 1;
    double m_multiplier = 1;
};

struct BurstPoints {
    // In the chart's own form, so that the chart takes them over without a copy.
    QVector<QCPGraphData> points;
    // True when the delay between measurements is 0, negative or not a number: no point has a
    // time, and nothing is plotted.
    bool noTimeBase = false;
    // Measurements left out because they, or their time, are not finite numbers.
    std::size_t skipped = 0;
};

BurstPoints PlotPoints(const CBurst &burst);

// One sentence naming what was left off the chart for burst `name` (UTF-8 already); empty when
// every measurement was plotted.
QString SkippedText(const QString &name, bool noTimeBase, std::size_t skipped);
