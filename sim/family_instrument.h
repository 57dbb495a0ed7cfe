// SPDX-License-Identifier: GPL-3.0-or-later
// The QX6x family (QX61 to QX64 and the R15 variants): the working set-up that every
// setting command changes and every query reads back, six configuration memories on the
// models that have them, the Rt memory list, and the error queue of "ERR?".
//
// Commands are found in one table of header and handler; a further command (the burst
// memory, for instance) is one more handler and one more row.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "instrument.h"

namespace qxsim {

struct Burst;

// What the instrument measures with, by mnemonic index (the order of the command set's
// own lists) and number; resistances keep the unit they were given in.
struct FamilySetup {
    struct Resistance {
        double value = 0;
        int unit = 1;  // 0 KOHM, 1 OHM, 2 MOHM, 3 UOHM
    };
    struct Limit {
        bool high = false;
        Resistance value;
        Resistance hysteresis;
    };
    int current = 1;  // UA10 UA100 MA1 MA10 MA100 A1 A10 EXT
    int vRef = 0;     // MV100 V1
    Resistance rRef{100, 2};
    int range = 3;  // KOHM200 ... UOHM200
    bool autoRange = true;
    int mode = 0;  // DIRECT PULSE ALTERNATE,AVR ALTERNATE,MAX
    long measCount = 0;
    double startDelay = 0.5;
    double measDelay = 1.0;
    double settlingTime = 0.5;
    bool memory = false;
    std::array<Limit, 2> limits{Limit{true, {11000, 1}, {100, 1}}, Limit{false, {-100, 1}, {1, 1}}};
    bool alarms = false;
    int r0Source = 0;  // MEAS FIXED
    Resistance r0{100, 2};
    int relMode = 0;     // OFF DR DR_R
    int clampLevel = 1;  // MV20 MV50, kept while the limitation is off
    bool clampOn = false;
    Resistance anaLow{0, 1};
    Resistance anaHigh{250, 1};
    int tempSource = 0;  // MEAS FIXED
    double fixedTemp = 25.0;
    double tempPeriod = 60.0;
    int metal = 0;  // CU AL OTHER
    double alpha = 0.4;
    int tempMeas = 0;  // OFF RT DT
    int rtIndex = 10;  // 0..9, 10 automatic
    bool perKm = false;
    double cableLength = 1000.0;
    double strands = 1.0;
    bool difference = false;
};

class FamilyInstrument : public Instrument {
public:
    explicit FamilyInstrument(const std::string &model);
    ~FamilyInstrument() override;

    const FamilySetup &setup() const { return setup_; }
    void setSetup(const FamilySetup &setup) { setup_ = setup; }
    // Configuration memories 1..6 (index 0..5); empty on the models that have none.
    const std::vector<FamilySetup> &memories() const { return memories_; }
    std::vector<FamilySetup> &memories() { return memories_; }
    // The Rt memory as the instrument lists it, at most ten values.
    const std::vector<FamilySetup::Resistance> &rtMemory() const { return rtMemory_; }
    void setRtMemory(std::vector<FamilySetup::Resistance> values);

    // The recorded bursts, index 0 first (burst_memory.h).
    const std::vector<Burst> &bursts() const { return bursts_; }
    void setBursts(std::vector<Burst> bursts);

    // Carries out setting lines as if they had been received (the fixture's set-up);
    // throws std::invalid_argument naming the first line the instrument refuses.
    void configure(const std::vector<std::string> &lines);

    // The software edition number of the identity's version ("C.03" is 303).
    int edition() const;

protected:
    bool handleModel(const Command &c, std::optional<Reply> &reply) override;
    bool queuesErrors() const override { return true; }
    bool splitsCommands() const override { return true; }

private:
    using Handler = std::optional<Reply> (FamilyInstrument::*)(const Command &);
    struct Row {
        const char *header;
        Handler handler;
        bool (FamilyInstrument::*gate)() const;  // null: every model and edition
    };
    static const std::vector<Row> &commandTable();

    bool hasSettlingTime() const;
    bool hasPerKm() const;
    bool hasDifference() const;
    bool hasMemories() const;

    // "ON" or "OFF" set or read back.
    std::optional<Reply> setSwitch(const Command &c, bool &field);
    std::optional<Reply> switchReply(const Command &c, bool field);
    std::optional<Reply> wait(const Command &c);
    std::optional<Reply> setMode(const Command &c);
    std::optional<Reply> mode(const Command &c);
    std::optional<Reply> setCurrent(const Command &c);
    std::optional<Reply> current(const Command &c);
    std::optional<Reply> setRange(const Command &c);
    std::optional<Reply> range(const Command &c);
    std::optional<Reply> setCycle(const Command &c);
    std::optional<Reply> cycle(const Command &c);
    std::optional<Reply> setSettling(const Command &c);
    std::optional<Reply> settling(const Command &c);
    std::optional<Reply> setMemory(const Command &c);
    std::optional<Reply> setLimit(const Command &c);
    std::optional<Reply> limit(const Command &c);
    std::optional<Reply> setAlarms(const Command &c);
    std::optional<Reply> alarms(const Command &c);
    std::optional<Reply> setReference(const Command &c);
    std::optional<Reply> setRelative(const Command &c);
    std::optional<Reply> relative(const Command &c);
    std::optional<Reply> setClamp(const Command &c);
    std::optional<Reply> clamp(const Command &c);
    std::optional<Reply> setAnalog(const Command &c);
    std::optional<Reply> analog(const Command &c);
    std::optional<Reply> setTemperature(const Command &c);
    std::optional<Reply> setMetal(const Command &c);
    std::optional<Reply> setCompensation(const Command &c);
    std::optional<Reply> compensation(const Command &c);
    std::optional<Reply> rtList(const Command &c);
    std::optional<Reply> setPerKm(const Command &c);
    std::optional<Reply> perKm(const Command &c);
    std::optional<Reply> setDifference(const Command &c);
    std::optional<Reply> difference(const Command &c);
    std::optional<Reply> saveConfiguration(const Command &c);
    std::optional<Reply> loadConfiguration(const Command &c);
    // The burst memory (burst_memory.cpp).
    std::size_t burstIndex(const Command &c) const;
    std::optional<Reply> burstCatalogue(const Command &c);
    std::optional<Reply> outBurst(const Command &c);
    std::optional<Reply> eraseBurst(const Command &c);
    std::optional<Reply> eraseBursts(const Command &c);

    int modelNumber_;  // 1..4
    FamilySetup setup_;
    std::vector<FamilySetup> memories_;
    std::vector<FamilySetup::Resistance> rtMemory_;
    std::vector<Burst> bursts_;
};

// "12.5 MOHM" as a resistance; throws Rejected (7 not a number, 5 unknown unit).
FamilySetup::Resistance resistanceArg(const std::string &text);
// The family's numbers: decimal with a point, an exponent allowed ("%g" writes 1e-05).
double familyNumberArg(const std::string &text, double lo, double hi);

}  // namespace qxsim
