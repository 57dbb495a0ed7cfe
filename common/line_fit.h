// SPDX-License-Identifier: GPL-3.0-or-later
// The least-squares straight line through points (x, y): how fast a series drifts, for
// example ohms per second over a stretch that should be stable. Points with a coordinate
// that is not finite are left out.
#pragma once

#include <cstddef>
#include <optional>

class LineFit {
public:
    void Add(double x, double y);
    // As Add for each of the `count` points (x[k], y[k]), several times faster on long series.
    void AddRange(const double *x, const double *y, std::size_t count);
    // As AddRange for the points (x0 + k * step, y[k]), evenly spaced, and faster still.
    void AddSteps(double x0, double step, const double *y, std::size_t count);
    // As if every point added to `other` had been added here.
    void Merge(const LineFit &other);

    std::size_t Count() const { return m_count; }
    // dy/dx of the fitted line; none below two points or when every x is the same.
    std::optional<double> Slope() const;

private:
    std::size_t m_count = 0;
    // Running means and co-moments, updated like Welford's variance so that points far from
    // the origin (times of a long burst, values around 1e-5) keep their digits.
    double m_meanX = 0.0;
    double m_meanY = 0.0;
    double m_sxx = 0.0;
    double m_sxy = 0.0;
};
