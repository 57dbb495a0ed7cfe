// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/line_fit.h"

#include <cmath>

void LineFit::Add(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    ++m_count;
    const auto n = static_cast<double>(m_count);
    const double dx = x - m_meanX;
    m_meanX += dx / n;
    m_meanY += (y - m_meanY) / n;
    m_sxx += dx * (x - m_meanX);
    m_sxy += dx * (y - m_meanY);
}

std::optional<double> LineFit::Slope() const
{
    if (m_count < 2 || !(m_sxx > 0.0))
        return std::nullopt;
    return m_sxy / m_sxx;
}
