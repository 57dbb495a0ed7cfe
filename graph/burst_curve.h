// SPDX-License-Identifier: GPL-3.0-or-later
// The curve of one burst on the graph. A burst of up to kSampledFrom measurements is held whole.
// A longer one is held as what a drawing of all its points shows at the chart's present time
// range and width: per pixel column its first, lowest, highest and last point (and, drawn as
// markers, every few points between), plus the points just outside the range. It is sampled
// again whenever it is drawn at another range or size (zoom, pan, resize, an image or a page),
// so the chart keeps a few thousand points however long the burst. Its ranges for autoscaling
// and the cursors' steps are read from the whole burst, by measurement index.
#pragma once

#include "graph/burst_extremes.h"
#include "graph/burst_points.h"

#include <memory>
#include <optional>
#include <qcustomplot.h>
#include <vector>

class CBurstCurve : public QCPGraph {
public:
    // From this many measurements a burst is sampled rather than held whole.
    static constexpr int kSampledFrom = 32768;

    // `extremes` null: the curve is given all its points with setData.
    CBurstCurve(QCPAxis *keyAxis, QCPAxis *valueAxis, const BurstMeasurements &measurements,
                std::shared_ptr<const BurstExtremes> extremes);

    const BurstMeasurements &Measurements() const { return m_measurements; }
    // Whether any measurement of the burst has a point.
    bool HasPoints() const { return m_hasPoints; }
    // The burst is gone: the curve keeps what it holds and reads the burst no more.
    void Forget();

    QCPRange getKeyRange(bool &foundRange, QCP::SignDomain inSignDomain) const override;
    QCPRange getValueRange(bool &foundRange, QCP::SignDomain inSignDomain,
                           const QCPRange &inKeyRange) const override;

protected:
    void draw(QCPPainter *painter) override;

private:
    // What the held points were sampled for.
    struct Sampling {
        QCPRange keys;
        double left = 0;
        double right = 0;
        bool markers = false;
        QCPRange values;
        double bottom = 0;
        double top = 0;

        bool operator==(const Sampling &) const = default;
    };

    Sampling Current() const;
    void Sample();
    // Adds the points that stand for measurements first to end - 1, one pixel column.
    void AddColumn(QVector<QCPGraphData> &points, std::vector<int> &chosen, int first, int end,
                   const Sampling &sampling) const;
    void Add(QVector<QCPGraphData> &points, int k) const;

    BurstMeasurements m_measurements;
    std::shared_ptr<const BurstExtremes> m_extremes;
    std::optional<Sampling> m_sampled;
    bool m_hasPoints = false;
};
