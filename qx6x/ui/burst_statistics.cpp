// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/ui/burst_statistics.h"

#include "common/codepage.h"
#include "common/figure_text.h"
#include "qx6x/burst.h"
#include "qx6x/burst_stats.h"
#include "qx6x/rep.h"
#include "qx6x/value_texts.h"

#include <QCoreApplication>

namespace {

QString UnitName(std::uint32_t unit)
{
    // The unit's text is converted from Windows-1252 and trimmed, since it is appended after a
    // blank.
    return QString::fromStdString(Cp1252ToUtf8(qx6x::UnitText(unit))).trimmed();
}

// A figure in ohms shown in `unit`, with the unit's name; empty for none.
QString Figure(std::optional<double> ohms, std::uint32_t unit, bool spread)
{
    if (!ohms)
        return {};
    // Figures are held in ohms and divided by the unit's multiplier. For example, 1500 Ω in a unit
    // whose multiplier is 1000 shows as 1.5. Spreads (standard deviation, span) go through
    // SpreadText, levels through LevelText.
    const double shown = *ohms / qx6x::UnitMultiplier(unit);
    const std::string number = spread ? SpreadText(shown) : LevelText(shown);
    return QString::fromStdString(number) + u' ' + UnitName(unit);
}

// One statistic, as computed from the stored measurements (absent when none counted) and as the
// instrument sent it in its own unit.
struct Comparison {
    std::optional<double> computed;
    double instrument;
    std::uint32_t unit;

    bool Differs() const
    {
        // Without a computed figure there is nothing to compare, so no mark. AgreesWithInstrument
        // judges agreement within the instrument's unit.
        return computed && !AgreesWithInstrument(*computed, instrument, unit);
    }
    QString Beside(std::uint32_t displayUnit) const
    {
        // The computed figure is shown in the burst's display unit and the instrument's in the
        // unit it came with. The three-blank gap is left out when there is no computed figure, so
        // the line then starts with "instrument:".
        QString text = Figure(computed, displayUnit, false);
        const QString theirs = Figure(instrument, unit, false);
        text += (text.isEmpty() ? QString() : QStringLiteral("   ")) +
                QCoreApplication::translate("BurstStatistics", "instrument: %1").arg(theirs);
        if (Differs())
            text += QStringLiteral("  \u2260");
        return text;
    }
};

struct Figures {
    BurstStats stats;
    Comparison minimum, maximum, mean;
};

Figures Compute(const CBurst &burst)
{
    // The burst is summarised once. Minimum, maximum and mean are each paired with the
    // instrument's figure and unit for that statistic.
    Figures f{SummariseBurst(burst), {}, {}, {}};
    const SeriesStats &v = f.stats.values;
    f.minimum = {v.Minimum(), burst.minimum, burst.minUnit};
    f.maximum = {v.Maximum(), burst.maximum, burst.maxUnit};
    f.mean = {v.Mean(), burst.average, burst.avgUnit};
    return f;
}

}  // namespace

QString DiffersTip()
{
    return QCoreApplication::translate(
        "BurstStatistics",
        "The stored measurements give another figure than the instrument sent, beyond "
        "the decimals it showed: some measurements may have been lost or changed.");
}

QList<BurstStatisticLine> BurstStatisticLines(const CBurst &burst)
{
    const Figures f = Compute(burst);
    const SeriesStats &v = f.stats.values;
    const std::uint32_t unit = burst.displayUnit;
    // Count is the measurements used. Those skipped as not numbers are named after it, with a
    // plural chosen by %n, and only when there are any.
    QString count = QString::number(v.Count());
    if (v.Skipped() > 0)
        count += u' ' + QCoreApplication::translate("BurstStatistics", "(%n not a number)", nullptr,
                                                    static_cast<int>(v.Skipped()));
    return {
        {QCoreApplication::translate("BurstStatistics", "Statistics:"),
         QCoreApplication::translate("BurstStatistics", "of the stored measurements")},
        {QCoreApplication::translate("BurstStatistics", "Counted:"), count},
        {QCoreApplication::translate("BurstStatistics", "Minimum:"), f.minimum.Beside(unit),
         f.minimum.Differs()},
        {QCoreApplication::translate("BurstStatistics", "Maximum:"), f.maximum.Beside(unit),
         f.maximum.Differs()},
        {QCoreApplication::translate("BurstStatistics", "Mean:"), f.mean.Beside(unit),
         f.mean.Differs()},
        {QCoreApplication::translate("BurstStatistics", "Standard deviation:"),
         Figure(v.StdDev(), unit, true)},
        {QCoreApplication::translate("BurstStatistics", "Span:"), Figure(v.Span(), unit, true)},
    };
}

std::string BurstStatisticsText(const CBurst &burst)
{
    // The leading CR LF sets the block apart from the text it is appended to. toStdString yields
    // UTF-8.
    QString text = QStringLiteral("\r\n");
    for (const BurstStatisticLine &line : BurstStatisticLines(burst))
        text += line.label + u'\t' + line.value + QStringLiteral("\r\n");
    return text.toStdString();
}

std::string DescriptionStatisticsText(const CObjQX6x &element)
{
    if (const auto *burst = dynamic_cast<const CBurst *>(&element))
        return BurstStatisticsText(*burst);
    std::string text;
    // Only bursts directly in the folder are covered. Each block is headed by "Burst", a TAB and
    // the burst's name, converted from Windows-1252.
    if (const auto *folder = dynamic_cast<const CRep *>(&element))
        for (std::size_t i = 0; i < folder->GetCount(); ++i)
            if (const auto *burst = dynamic_cast<const CBurst *>(folder->GetAt(i)))
                text += "\r\n" +
                        (QCoreApplication::translate("BurstStatistics", "Burst") + u'\t')
                            .toStdString() +
                        Cp1252ToUtf8(burst->name) + BurstStatisticsText(*burst);
    return text;
}

BurstFigureCells BurstFigures(const CBurst &burst)
{
    const Figures f = Compute(burst);
    const SeriesStats &v = f.stats.values;
    const std::uint32_t unit = burst.displayUnit;
    // The cells hold only the figures from the stored measurements. The instrument's figures
    // appear just through the three flags, for marking the cells.
    return {QString::number(v.Count()),
            Figure(v.Minimum(), unit, false),
            Figure(v.Maximum(), unit, false),
            Figure(v.Mean(), unit, false),
            Figure(v.StdDev(), unit, true),
            Figure(v.Span(), unit, true),
            f.minimum.Differs(),
            f.maximum.Differs(),
            f.mean.Differs()};
}
