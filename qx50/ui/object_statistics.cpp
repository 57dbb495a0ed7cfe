// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/object_statistics.h"

#include "common/figure_text.h"
#include "qx50/object_stats.h"

#include <QCoreApplication>

namespace {

// Scales a resistance in ohms to the shown unit before formatting it, and passes an empty value on
// as empty. With multiplier 0.001, 0.0125 ohm becomes 12.5.
QString Level(std::optional<double> ohms, double multiplier)
{
    return QString::fromStdString(
        LevelText(ohms ? std::optional(*ohms / multiplier) : std::nullopt));
}

// Applies the same scaling as Level, but the text comes from SpreadText, for the deviation and the
// span.
QString Spread(std::optional<double> ohms, double multiplier)
{
    return QString::fromStdString(
        SpreadText(ohms ? std::optional(*ohms / multiplier) : std::nullopt));
}

}  // namespace

ObjectFigureTexts ObjectFigures(const ObjectStats &stats)
{
    const SeriesStats &v = stats.values;
    // One unit is chosen for all five figures, so that they can be compared. `m` is the size of
    // one shown unit in ohms.
    const bool milli = ShownInMilliohms(v);
    const double m = milli ? 0.001 : 1.0;
    // The unit is left empty when nothing was measured. ObjectStatisticsText takes that as the
    // sign to stop after the counts.
    return {QString::number(stats.tests),
            QString::number(v.Count()),
            QString::number(stats.errors),
            QString::number(stats.crossed1),
            QString::number(stats.crossed2),
            Level(v.Minimum(), m),
            Level(v.Maximum(), m),
            Level(v.Mean(), m),
            Spread(v.StdDev(), m),
            Spread(v.Span(), m),
            v.Count() == 0 ? QString() : milli ? QStringLiteral("mOhm") : QStringLiteral("Ohm")};
}

QString ObjectStatisticsText(const ObjectStats &stats)
{
    const ObjectFigureTexts f = ObjectFigures(stats);
    QString text =
        QCoreApplication::translate("ObjectStatistics", "Tests: %1, measured: %2, errors: %3")
            .arg(f.tests, f.measured, f.errors);
    text += u'\n' + QCoreApplication::translate("ObjectStatistics",
                                                "Threshold 1 crossed: %1, threshold 2 crossed: %2")
                        .arg(f.crossed1, f.crossed2);
    // Without a measure, only the two count lines are given.
    if (f.unit.isEmpty())
        return text;
    // A figure whose text is empty is left out, so no line shows a unit without a number.
    const auto line = [&](const char *label, const QString &value) {
        if (!value.isEmpty())
            text += u'\n' + QCoreApplication::translate("ObjectStatistics", label) + u' ' + value +
                    u' ' + f.unit;
    };
    // QT_TRANSLATE_NOOP only marks the labels for translation. The translation itself happens
    // inside `line`, under the same context.
    line(QT_TRANSLATE_NOOP("ObjectStatistics", "Minimum:"), f.minimum);
    line(QT_TRANSLATE_NOOP("ObjectStatistics", "Maximum:"), f.maximum);
    line(QT_TRANSLATE_NOOP("ObjectStatistics", "Mean:"), f.mean);
    line(QT_TRANSLATE_NOOP("ObjectStatistics", "Standard deviation:"), f.stddev);
    line(QT_TRANSLATE_NOOP("ObjectStatistics", "Span:"), f.span);
    return text;
}
