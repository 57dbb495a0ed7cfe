// The instrument kinds a run can serve and how a connected instrument is recognised.
#pragma once

#include <cstdint>
#include <string_view>

using InstrumentType = int32_t;

enum : InstrumentType {
    kQX50 = 0,
    kQX61 = 1,
    kQX62 = 2,
    kQX63 = 3,
    kQX64 = 4,
    kUndefined = 5,
    kQX61R15 = 6,
    kQX62R15 = 7,
};

// PP numbers by which the R15 variants and the QX50 identify themselves without their model text.
inline constexpr int32_t kPPQX61R15 = 45164;
inline constexpr int32_t kPPQX62R15 = 45165;
inline constexpr int32_t kPPQX50 = 45150000;

bool IsQX6xType(InstrumentType type);
// A value the settings may hold: 0..7 except "Undefined".
bool IsStorableInstrument(InstrumentType type);
const char *GetInstrumentName(InstrumentType type);
// model: second field of the identification reply; pp: the PP number (0 when unknown).
InstrumentType InstrumentFromIdentity(std::string_view model, int32_t pp);
