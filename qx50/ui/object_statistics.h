// SPDX-License-Identifier: GPL-3.0-or-later
// What the QX50 windows show of the statistics of an object's tests or of the whole document:
// the counts, and the figures of the measures in milliohms or ohms.
#pragma once

#include <QString>

struct ObjectStats;

struct ObjectFigureTexts {
    QString tests;
    QString measured;
    QString errors;
    QString crossed1;
    QString crossed2;
    QString minimum;
    QString maximum;
    QString mean;
    QString stddev;
    QString span;
    // "mOhm" or "Ohm"; empty without a measure.
    QString unit;
};

ObjectFigureTexts ObjectFigures(const ObjectStats &stats);
// The same, one figure a line, for a tooltip or a printed block.
QString ObjectStatisticsText(const ObjectStats &stats);
