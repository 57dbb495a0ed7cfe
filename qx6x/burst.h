// SPDX-License-Identifier: GPL-3.0-or-later
// A burst: a series of measurements recorded by a family instrument, with the settings
// under which it was taken and the statistics the instrument sent with it.
#pragma once

#include "qx6x/obj_qx6x.h"

#include <cstdint>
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

    std::int32_t Count() const { return static_cast<std::int32_t>(m_values.size()); }
    double ValueAt(std::size_t i) const { return m_values.at(i); }
    // The measurements in ohms, Count() of them.
    const std::vector<double> &Values() const { return m_values; }
    std::uint8_t ValueUnitAt(std::size_t i) const { return m_valueUnits.at(i); }
    std::uint8_t ValueDecimalsAt(std::size_t i) const { return m_valueDecimals.at(i); }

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
    std::vector<double> m_values;
    std::vector<std::uint8_t> m_valueUnits;
    std::vector<std::uint8_t> m_valueDecimals;
};
