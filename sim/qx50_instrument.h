// SPDX-License-Identifier: GPL-3.0-or-later
// The single-channel QX50: identification, measurement, the memory of objects
// and tests, programming, keypad lock and adjustment.
#pragma once

#include "instrument.h"

namespace qxsim {

// Every command handler checks all its arguments before changing state, so a refused command
// leaves the instrument as it was. The setters place state without those checks, and only
// setMemory validates what it is given.
class QX50Instrument : public Instrument {
public:
    QX50Instrument();

    const Memory &memory() const { return memory_; }
    void setMemory(const Memory &memory);  // throws std::invalid_argument past 99 objects or tests
    const ProgrammingState &programming() const { return programming_; }
    void setProgramming(const ProgrammingState &state) { programming_ = state; }
    bool keypadLocked() const { return keypadLocked_; }
    void setKeypadLocked(bool locked) { keypadLocked_ = locked; }
    const AdjustmentReport &adjustmentReport() const { return report_; }
    void setAdjustmentReport(const AdjustmentReport &report) { report_ = report; }
    const Measurement &measurement() const { return measurement_; }
    void setMeasurement(const Measurement &measurement) { measurement_ = measurement; }

protected:
    bool handleModel(const Command &c, std::optional<Reply> &reply) override;

private:
    std::optional<Reply> programIdentification(const Command &c);
    std::optional<Reply> minVersion(const Command &c);
    std::optional<Reply> buildDate(const Command &c);
    std::optional<Reply> measure(const Command &c);
    std::optional<Reply> reinit(const Command &c);
    std::optional<Reply> factoryTest(const Command &c);
    std::optional<Reply> directory(const Command &c);
    std::optional<Reply> testRecord(const Command &c);
    std::optional<Reply> memoryStatus(const Command &c);
    std::optional<Reply> clearObject(const Command &c);
    std::optional<Reply> clearAllObjects(const Command &c);
    std::optional<Reply> limit(const Command &c);
    std::optional<Reply> metal(const Command &c);
    std::optional<Reply> compensation(const Command &c);
    std::optional<Reply> ambient(const Command &c);
    std::optional<Reply> general(const Command &c);
    std::optional<Reply> lockKeypad(const Command &c);
    std::optional<Reply> keypadLock(const Command &c);
    std::optional<Reply> programmingRecord(const Command &c);
    std::optional<Reply> adjust(const Command &c);
    std::optional<Reply> adjustInput(const Command &c);
    std::optional<Reply> adjustReport(const Command &c);
    std::optional<Reply> adjustDate(const Command &c);

    // Maps object numbers 1 to 99 to their encoded test records, in test order; MEMORY?, TEST?,
    // MEMORY_STATUS? and the clear commands work on it.
    Memory memory_;
    ProgrammingState programming_;
    // Reported by LOC_PROG?, set by LOC_PROG and cleared by REINIT.
    bool keypadLocked_ = false;
    // Holds the two naming texts, the serial number, the date, and the gain, offset and counter of
    // each of the 8 ranges. ADJ_EXEC?, ADJ_DATE and REINIT change it, and ADJ_RPT? encodes it.
    AdjustmentReport report_;
    // No command changes it: MEAS? and ADJ_IN? only read what setMeasurement placed.
    Measurement measurement_;
};

// "PT100", "MOHM5" .. "OHM2500": the range mnemonics by range index 0..7.
extern const char *const kRangeMnemonics[8];

// Whole tests the memory holds at most: 99 objects of 99 tests.
constexpr int kMemoryCapacity = 99 * 99;

}  // namespace qxsim
