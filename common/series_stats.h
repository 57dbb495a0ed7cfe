// SPDX-License-Identifier: GPL-3.0-or-later
// The figures that summarise a series of measurements: how many, lowest, highest, mean, spread.
// Values that are not finite are counted apart and take no part in the figures, so a burst
// with a few lost measurements still gets the figures of the others.
#pragma once

#include <cstddef>
#include <optional>

class SeriesStats {
public:
    void Add(double value);
    // As Add for each of the `count` values, several times faster on long series.
    void AddRange(const double *values, std::size_t count);
    // As if every value added to `other` had been added here.
    void Merge(const SeriesStats &other);

    // Finite values.
    std::size_t Count() const { return m_count; }
    // Values that are not finite (NaN, infinities).
    std::size_t Skipped() const { return m_skipped; }

    // None without a value.
    std::optional<double> Minimum() const;
    std::optional<double> Maximum() const;
    std::optional<double> Mean() const;
    std::optional<double> Span() const;
    // Sample standard deviation (n - 1): none below two values.
    std::optional<double> StdDev() const;

private:
    std::size_t m_count = 0;
    std::size_t m_skipped = 0;
    double m_min = 0.0;
    double m_max = 0.0;
    // Running mean and sum of squared deviations from it (Welford): a plain sum of squares
    // loses every digit of a spread of 1e-9 around 1e-5.
    double m_mean = 0.0;
    double m_m2 = 0.0;
};
