// SPDX-License-Identifier: GPL-3.0-or-later
// The points of a burst as the graph plots them: time in seconds against the measurement in the
// burst's display unit. A damaged or hand-made document may hold a delay that is not a time or
// measurements that are not numbers; those are left out and counted, so the chart and its
// autoscale only ever see finite points and the user is told what is missing.
#pragma once

#include <QString>
#include <QVector>
#include <cstddef>
#include <qcustomplot.h>

class CBurst;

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
