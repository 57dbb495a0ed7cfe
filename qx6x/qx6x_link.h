// SPDX-License-Identifier: GPL-3.0-or-later
// The command driver of the family: it identifies the instrument and moves a whole
// configuration between the PC and the instrument over the link library's line, which the
// caller has opened for the family (QX50CommSetTargetQX6x). Each sequence is one unit from
// "REM" to "LOC", "LOC" included after a failure; a failed sequence returns 0 and leaves
// its text in FailureText() for the caller to show. Fields read before a failure stay in
// the configuration.
#pragma once

#include "common/instrument_type.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CQX6x;

class CQX6xLink {
public:
    explicit CQX6xLink(CQX6x *configuration) : configuration(configuration) {}

    // Queries "*IDN?": model 1 to 4 from the model field, the software edition from the
    // edition field. Raises texts 300 and 301.
    void Identify();
    // Raises text 298 or 299 when the model lacks the configuration's current.
    void CheckCurrent() const;

    // Each returns 1 on success and 0 on failure.
    int ReadConfiguration();
    int SendConfiguration();
    // Loads configuration memory `slot` (0 to 5) into the working set-up, then reads it.
    int ReadSlot(int slot);
    // Sends the configuration, then saves it into configuration memory `slot` (0 to 5).
    int SaveToSlot(int slot);

    // Why the last sequence failed, as the user is to read it; empty after a success.
    const std::string &FailureText() const { return m_failure; }

    // The checked setting commands of a send, in order, those the instrument lacks left
    // out. Raises when the configuration cannot be sent as it is.
    std::vector<std::string> SettingCommands() const;
    // Raises, with the reason, when the configuration holds a value that no command can
    // carry; a send checks this before anything reaches the instrument.
    void CheckSendable() const;

    // Letter (A = 1) times 100 plus the number from the third character: "C.03" is 303.
    static int EditionNumber(std::string_view field);

    CQX6x *configuration;  // not owned
    int softwareEdition = 0;
    int model = 1;  // 1 QX61, 2 QX62, 3 QX63, 4 QX64

private:
    template <class Body>
    int RunSequence(Body body);
    void ReadBody();
    void SendBody();
    bool HasSettlingTime() const;
    bool HasPerKm() const;
    bool HasDifference() const;
    // The range sent with the external current, chosen from the reference resistance.
    int ExternalRange() const;

    std::string m_failure;
};

// QX62, QX64 and QX62-R15 keep six configurations ("SAVE_CONF"/"LOAD_CONF"); the other
// family types have only their working set-up.
constexpr bool HasConfigurationMemories(InstrumentType type)
{
    return type == kQX62 || type == kQX64 || type == kQX62R15;
}
constexpr int kConfigurationMemories = 6;

struct ConfigurationsRead {
    std::vector<std::unique_ptr<CQX6x>> configurations;  // in the order read, unnamed
    std::string failure;                                 // empty when nothing failed
};

// What "read programming from the instrument" reads: the working set-up of a
// single-memory type; memories 1 to 6 in turn of the others (or only memory `onlySlot`,
// 0 to 5), stopping at the first failure and keeping the configurations read before it.
ConfigurationsRead ReadInstrumentConfigurations(InstrumentType type,
                                                std::optional<int> onlySlot = std::nullopt);
