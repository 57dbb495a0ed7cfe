// SPDX-License-Identifier: GPL-3.0-or-later
// What the family windows show of a burst's statistics: the figures of its stored
// measurements in its display unit, beside the Max, Min and Avg the instrument sent, with a
// mark where the two read differently.
#pragma once

#include <QList>
#include <QString>

#include <string>

class CBurst;
class CObjQX6x;

struct BurstStatisticLine {
    QString label;
    QString value;
    // The figure reads otherwise than the instrument's beyond the decimals it showed.
    bool differs = false;
};

// The statistics block of the burst's description, line by line; the first is its title.
QList<BurstStatisticLine> BurstStatisticLines(const CBurst &burst);
// The same block as description text (label, TAB, value, CR LF), UTF-8, after an empty line.
std::string BurstStatisticsText(const CBurst &burst);

// What a printed description gains with its statistics: the block of a burst, or one block
// for each burst directly in a folder; empty for anything else. UTF-8.
std::string DescriptionStatisticsText(const CObjQX6x &element);

// The figures of a folder's burst row.
struct BurstFigureCells {
    QString count;
    QString minimum;
    QString maximum;
    QString mean;
    QString stddev;
    QString span;
    // Which of minimum, maximum and mean read otherwise than the instrument's.
    bool minimumDiffers = false;
    bool maximumDiffers = false;
    bool meanDiffers = false;
};
BurstFigureCells BurstFigures(const CBurst &burst);

// The tooltip of a figure that reads otherwise than the instrument's.
QString DiffersTip();
