// SPDX-License-Identifier: GPL-3.0-or-later
// The burst memory of a family instrument over the link library's line: the catalogue of
// the recorded bursts, one burst read into a CBurst, one burst or the whole memory erased.
// Each operation is one sequence from "REM" to "LOC" ("LOC" after a failure too); a failed
// one leaves its text in FailureText() for the caller to show.
//
// Replies are untrusted: a count that is not a number, negative, beyond what an instrument
// can hold, or larger than the lines that follow fails with the not-understood text, and
// nothing is sized from a count before its lines have come.
#pragma once

#include "common/instrument_type.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CBurst;

// The user's texts of the burst commands.
inline constexpr const char *kBurstsMemoryEmpty = "The Bursts Memory is empty!";
inline constexpr const char *kSaveTheDocument = "Save the document ?";
inline constexpr const char *kEraseMemoryWarning =
    "Warning:\nAll the recorded bursts will be erased!\n\nDo you want to continue?";

// Beyond these an instrument's count is not believed.
inline constexpr long long kMaxBursts = 10000;
inline constexpr long long kMaxBurstMeasurements = 1000000;

// One entry per recorded burst, in the instrument's order (index 0 first).
struct BurstCatalogue {
    std::vector<std::string> counts;    // measurement count, "%d"
    std::vector<std::string> currents;  // "%s, Rref = %g %s": current, reference, unit
    std::size_t size() const { return counts.size(); }
};

class CBurstMemory {
public:
    // Measurements of the burst in progress read so far, and its count; called from the
    // thread that reads.
    using MeasurementProgress = std::function<void(std::int64_t read, std::int64_t count)>;

    // `type` decides the reference temperature (15 or 20 degrees) of the bursts read.
    explicit CBurstMemory(InstrumentType type) : m_type(type) {}

    // The number of bursts recorded (the catalogue holds them); 0 after a failure.
    int ListCatalogue(BurstCatalogue &catalogue);
    // Reads burst `index` (0-based) into `burst`, named "Burst <index>". After a failure the
    // burst holds a partial read and is to be discarded. `cancel` is asked before each
    // measurement line: true ends the read as a failure.
    bool ReadBurst(int index, CBurst &burst, const MeasurementProgress &progress = {},
                   const std::function<bool()> &cancel = {});
    // "DEL_BURST", confirmed by the error query.
    bool EraseBurst(int index);
    // "DEL_MEMORY".
    bool EraseMemory();
    // "DEL_MEMORY", then the catalogue in a sequence of its own: the instrument does not
    // say when it refuses to erase, so what it still lists is what counts. Fails with "the
    // instrument still lists N bursts" when some remain.
    bool EraseMemoryChecked();

    const std::string &FailureText() const { return m_failure; }

private:
    InstrumentType m_type;
    std::string m_failure;
};

// The further lines of a reply after its first, one per call, each with its line feed;
// raises CQX6xFailure when none comes. `announced` is the line whose count promised the line
// asked for (empty for the lines every reply has).
using ReplyLines = std::function<std::string(const std::string &announced)>;

// The catalogue from the lines after the first of the reply to "MEMORY?".
BurstCatalogue ParseCatalogue(const ReplyLines &nextLine);
// Fills `burst` from the lines after the first of the reply to its request
// (burst.lastRequest), checking that they are those of burst `index`. `cancel` answering true
// before a measurement line stops the read.
void ParseBurst(int index, const ReplyLines &nextLine, CBurst &burst,
                const CBurstMemory::MeasurementProgress &progress = {},
                const std::function<bool()> &cancel = {});

// Where a multi-burst read stands: burst `burst` (from 1) of `bursts`, catalogue index
// `index`, `measurements` of its `count` read.
struct BurstReadProgress {
    int burst = 0;
    int bursts = 0;
    int index = 0;
    std::int64_t measurements = 0;
    std::int64_t count = 0;
};

struct BurstsRead {
    std::vector<std::unique_ptr<CBurst>> bursts;  // read, in the order asked
    std::string failure;                          // empty unless a read failed
    bool cancelled = false;
    bool Complete() const { return failure.empty() && !cancelled; }
};

// Reads the bursts `indexes` in that order, each its own sequence. Stops at the first
// failure or when `cancel` answers true, which it is asked before each burst and each of its
// measurement lines; the half-read burst is dropped, those read before are kept.
BurstsRead ReadBursts(InstrumentType type, const std::vector<int> &indexes,
                      const std::function<void(const BurstReadProgress &)> &progress = {},
                      const std::function<bool()> &cancel = {});

// A burst read with fewer measurements than its catalogue line listed.
struct ShortBurst {
    int index;
    std::int64_t read;
    std::int64_t listed;
};

// The bursts of `read` (read in the order of `indexes`) that hold fewer measurements than
// `catalogue` listed for them. Erasing is only safe when there are none: the instrument's
// memory is the only other copy of the measurements missing. Asked while `read` still holds
// its bursts, before they are moved into a document.
std::vector<ShortBurst> ShortBursts(const BurstsRead &read, const std::vector<int> &indexes,
                                    const BurstCatalogue &catalogue);
// One line per short burst: "burst 0: 2 measurements read of the 5 listed; nothing erased".
std::string ShortBurstsText(const std::vector<ShortBurst> &shortBursts);

struct BurstsErased {
    std::vector<int> erased;  // in the order erased
    std::string failure;      // empty unless an erase failed
};

// Erases each distinct index once, highest first: erasing a burst moves the later ones
// down one place, so only that order erases the bursts that were meant. Stops at the
// first failure; those erased before stay erased.
BurstsErased EraseBursts(const std::vector<int> &indexes);
