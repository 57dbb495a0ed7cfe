// SPDX-License-Identifier: GPL-3.0-or-later
// A family instrument configuration: the 234-byte record the documents store, plus the
// difference function (carried inside the record while stored) and the instrument's Rt
// memory as last read (never stored).
#pragma once

#include "qx6x/obj_qx6x.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class CQX6x : public CObjQX6x {
public:
    static constexpr std::size_t kRecordSize = 234;
    static constexpr std::string_view kClassName = "CQX6x";

    CQX6x() = default;
    explicit CQX6x(std::string elementName) { name = std::move(elementName); }
    // Copies name, creation time, record and difference function; the copy starts with
    // the initial Rt memory, since that belongs to the instrument last read.
    CQX6x(const CQX6x &other);
    CQX6x &operator=(const CQX6x &other);

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(ArchiveWriter &ar) const override;
    void Serialize(ArchiveReader &ar, int depth) override;

    std::string GetTypeName() const override { return "Configuration"; }
    std::string GetSummary() const override;
    int GetImageIndex(bool) const override { return 2; }
    std::string GetDescription(InstrumentType instrument) const override;

    // The record as stored: the carrier half-word holds differenceOn.
    std::array<std::uint8_t, kRecordSize> EncodeRecord() const;
    // Takes a stored record: differenceOn comes out of the carrier, memoryOn becomes 0/1.
    void DecodeRecord(std::string_view record);

    // "%d measurements" or "Unlimited", the start delay, the settling time when it
    // applies, and the delay between measurements.
    std::string CycleText() const;

    // The record, in its stored order.
    std::uint32_t current = 1;
    std::uint32_t range = 3;
    std::uint32_t autoRange = 1;
    std::uint32_t mode = 0;
    std::uint32_t extRange = 3;
    double rRef = 100.0;
    std::uint32_t rRefUnit = 2;
    std::uint32_t vRef = 0;
    std::uint16_t measCount = 0;
    double startDelay = 0.5;
    double settlingTime = 0.5;
    double measDelay = 1.0;
    std::uint16_t memoryOn = 0;
    std::uint16_t carrier = 0;
    std::uint32_t clamp = 0;
    std::uint32_t relMode = 0;
    std::uint32_t r0Source = 0;
    double r0 = 100.0;
    std::uint32_t r0Unit = 2;
    std::uint32_t tempMeas = 0;
    std::uint32_t tempSource = 0;
    double fixedTemp = 25.0;
    double tempPeriod = 60.0;
    std::uint32_t metal = 0;
    double alpha = 0.4;
    std::uint32_t rtIndex = 10;
    std::uint32_t alarmsOn = 0;
    std::uint32_t lim1High = 1;
    double lim1Value = 11000.0;
    std::uint32_t lim1Unit = 1;
    double lim1Hyst = 100.0;
    std::uint32_t lim1HystUnit = 1;
    std::uint32_t lim2High = 0;
    double lim2Value = -100.0;
    std::uint32_t lim2Unit = 1;
    double lim2Hyst = 1.0;
    std::uint32_t lim2HystUnit = 1;
    double anaHigh = 250.0;
    std::uint32_t anaHighUnit = 1;
    double anaLow = 0.0;
    std::uint32_t anaLowUnit = 1;
    double cableLength = 1000.0;
    double strands = 1.0;
    std::uint32_t perKmOn = 0;

    std::uint32_t differenceOn = 0;
    // Ohms in the instrument's Rt memory slots 0 to 9.
    std::array<double, 10> rtMemory = InitialRtMemory();

    static constexpr std::array<double, 10> InitialRtMemory()
    {
        return {20000.0, 2000.0, 200.0, 20.0, 2.0, 0.2, 0.02, 0.002, 0.0002, 2.0};
    }

private:
    std::string LimitText(std::uint32_t high, double value, std::uint32_t unit, double hyst,
                          std::uint32_t hystUnit) const;
};
