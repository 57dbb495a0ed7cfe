// SPDX-License-Identifier: GPL-3.0-or-later
// A burst: a series of measurements recorded by a family instrument, with the settings
// under which it was taken and the statistics the instrument sent with it.
#pragma once

#include "common/series_stats.h"
#include "qx6x/obj_qx6x.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class CBurst : public CObjQX6x {
public:
    static constexpr std::string_view kClassName = "CBurst";

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(ArchiveWriter &ar) const override;
    void Serialize(ArchiveReader &ar, int depth) override;

    std::string GetTypeName() const override { return "Burst"; }
    std::string GetSummary() const override;
    int GetImageIndex(bool) const override { return 3; }
    std::string GetDescription(InstrumentType instrument) const override;
    // The description down to its "Measurements List:" line, without the measurements.
    std::string HeaderDescription() const;

    // The three measurement arrays are replaced together; displayUnit becomes the
    // largest unit code among them (0 for no measurement). Throws std::invalid_argument
    // when the sizes differ.
    void SetMeasurements(std::vector<double> values, std::vector<std::uint8_t> units,
                         std::vector<std::uint8_t> decimals);

    std::int32_t Count() const { return static_cast<std::int32_t>(m_measurements.size()); }
    // Measurement i in ohms.
    double ValueAt(std::size_t i) const { return m_measurements.at(i).Value(); }
    std::uint8_t ValueUnitAt(std::size_t i) const { return m_measurements.at(i).unit; }
    std::uint8_t ValueDecimalsAt(std::size_t i) const { return m_measurements.at(i).decimals; }
    // Measurements first to first + count - 1 in ohms into `out`; throws std::out_of_range
    // past the last.
    void CopyValues(std::size_t first, std::size_t count, double *out) const;
    // The values of measurements first to last - 1 in ohms, read from their stored form a
    // cache-sized run at a time: `add(k, values, n)` gets those of measurements k to k + n - 1.
    template <class Add>
    void ForEachValueRun(std::size_t first, std::size_t last, Add add) const
    {
        std::array<double, 1024> run{};
        for (std::size_t k = first; k < last; k += run.size()) {
            const std::size_t n = std::min(run.size(), last - k);
            CopyValues(k, n, run.data());
            add(k, run.data(), n);
        }
    }
    // Changes whenever the measurements are replaced and is never the same for two bursts
    // made apart, so that what was read from a burst is known to be stale even when the
    // allocator hands a freed burst's or array's memory out again.
    std::uint64_t Revision() const { return m_revision; }
    // The figures of measurements first to last - 1 in ohms; throws std::out_of_range past
    // the last.
    SeriesStats ValueStats(std::size_t first, std::size_t last) const;
    // The figures of all of them, worked out once for each revision: a folder shown again
    // reads none of its bursts' measurements. Like the rest of a document, read from one
    // thread at a time.
    const SeriesStats &ValueStats() const;

    // Seconds from the start of the burst to measurement i.
    double TimeAt(std::size_t i) const { return static_cast<double>(i) * measDelay; }
    // Measurement i in the display unit.
    double DisplayValueAt(std::size_t i) const;
    std::string DisplayUnitText() const;

    std::string CycleText() const;
    std::string CurrentText() const;
    std::string TypeText() const;
    // Measurement i scaled into its own unit, then `separator` and the unit text.
    std::string ValueText(std::size_t i, char separator) const;
    // A statistic in ohms shown in `unit`, then `separator` and the unit text.
    static std::string StatisticText(double ohms, std::uint32_t unit, char separator);
    // The time of measurement i as the lists show it ("     0.5 s").
    std::string TimeText(std::size_t i) const;

    std::uint32_t number = 0;
    std::uint32_t measType = 0;
    double r0 = 0.0;
    std::uint32_t current = 1;
    double rRef = 0.0;
    std::uint32_t mode = 0;
    double measDelay = 1.0;
    double minimum = 0.0;
    double maximum = 0.0;
    double average = 0.0;
    double ambientTemp = 20.0;
    double tc = 0.4;
    double heating = 0.0;
    std::uint8_t r0Unit = 1;
    std::uint8_t rRefUnit = 1;
    std::uint8_t minUnit = 1;
    std::uint8_t maxUnit = 1;
    std::uint8_t avgUnit = 1;
    std::uint32_t displayUnit = 1;
    std::uint32_t ref15 = 0;
    // The last request sent while reading, for error messages; not stored.
    std::string lastRequest;

private:
    // A measurement as the file stores it (value as little-endian bytes, unit code, decimals):
    // a burst holds no more than its bytes on file, and loads by copying them.
    struct StoredMeasurement {
        // Not cleared when made (no "= default", which would have vectors clear them): each
        // one is filled at once, from the file or the values, and clearing millions of them
        // costs as much as reading them.
        StoredMeasurement() {}  // NOLINT(modernize-use-equals-default)

        std::array<unsigned char, 8> value;
        std::uint8_t unit;
        std::uint8_t decimals;

        double Value() const
        {
            std::uint64_t bits = 0;
            if constexpr (std::endian::native == std::endian::little) {
                std::memcpy(&bits, value.data(), sizeof bits);
            } else {
                for (int k = 7; k >= 0; --k)
                    bits = (bits << 8) | value[static_cast<std::size_t>(k)];
            }
            return std::bit_cast<double>(bits);
        }
    };
    static_assert(sizeof(StoredMeasurement) == 10);

    void ReplaceMeasurements(std::vector<StoredMeasurement> measurements);
    static std::uint64_t NextRevision();

    std::vector<StoredMeasurement> m_measurements;
    std::uint64_t m_revision = NextRevision();
    // What ValueStats() gave, and for which revision: 0, which no burst ever has, for none.
    mutable SeriesStats m_valueStats;
    mutable std::uint64_t m_valueStatsRevision = 0;
};
