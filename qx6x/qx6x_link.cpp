// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/qx6x_link.h"

#include "common/string_table.h"
#include "qx50com.h"
#include "qx6x/line_operations.h"
#include "qx6x/qx6x.h"
#include "qx6x/value_texts.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace {

// Gives the ON/OFF word the MEMORY, ALARMS, RPUL and ECART commands use.
std::string onOff(bool on)
{
    return on ? "ON" : "OFF";
}

// "%g %s": a resistance and its unit mnemonic.
std::string withUnit(double value, std::uint32_t unit)
{
    return NumberG(value) + " " + MnemonicOf(static_cast<int>(unit), kUnitTable);
}

// With the defaults of limit 1 (high 1, value 11000, hysteresis 100) this gives "LIM_1 HI, 11000
// u, 100 u", where u is each unit's mnemonic. Any nonzero high sends HI.
std::string limitCommand(const char *header, std::uint32_t high, double value, std::uint32_t unit,
                         double hyst, std::uint32_t hystUnit)
{
    return std::string(header) + " " + (high ? "HI" : "LO") + ", " + withUnit(value, unit) + ", " +
           withUnit(hyst, hystUnit);
}

// The factor applied to the reference resistance for each extRange code; any code above 2 is
// treated as 3. ReadBody's ratio thresholds are the inverse of this table.
double externalFactor(std::uint32_t extRange)
{
    switch (extRange) {
    case 0: return 0.02;
    case 1: return 0.2;
    case 2: return 2.0;
    default: return 20.0;
    }
}

// A code the table has no mnemonic for comes back as an empty string, which marks it as unknown.
bool known(std::uint32_t code, MnemonicTable table)
{
    return !MnemonicOf(static_cast<int>(code), table).empty();
}

}  // namespace

// The first character counts in hundreds from 'A' as 1, and the digits after the first two
// characters are added. For example, "B 05" gives (66 - 64) * 100 + 5 = 205. When the field has
// only two characters, the number part is 0.
int CQX6xLink::EditionNumber(std::string_view field)
{
    int number = 0;
    if (field.size() > 2)
        std::from_chars(field.data() + 2, field.data() + field.size(), number);
    return (static_cast<unsigned char>(field.at(0)) - 64) * 100 + number;
}

void CQX6xLink::Identify()
{
    // The model comes from reply field 1, and the first of QX61 to QX64 found in it wins. The
    // edition comes from field 3.
    const std::string reply = QueryLine("*IDN?");
    const std::string modelField = ReplyField(reply, 1);
    int found = 0;
    for (int m = 1; m <= 4 && found == 0; ++m)
        if (modelField.find("QX6" + std::to_string(m)) != std::string::npos)
            found = m;
    if (found == 0)
        RaiseText(IDS_NOT_A_QX6X);
    const std::string edition = ReplyField(reply, 3);
    // Shorter edition fields are rejected before EditionNumber reads them.
    if (edition.size() < 4)
        RaiseText(IDS_EDITION_UNREADABLE);
    model = found;
    softwareEdition = EditionNumber(edition);
}

void CQX6xLink::CheckCurrent() const
{
    // Models 1 and 2 reject current code 0, and models 3 and 4 reject code 6. This relies on model
    // having been set by Identify.
    if (configuration->current == 0 && (model == 1 || model == 2))
        RaiseText(IDS_NO_10UA_RANGE);
    if (configuration->current == 6 && (model == 3 || model == 4))
        RaiseText(IDS_NO_10A_RANGE);
}

bool CQX6xLink::HasSettlingTime() const
{
    // These feature tests depend on model and softwareEdition, so they are only meaningful after
    // Identify.
    return model == 2 || model == 4 || softwareEdition >= 300;
}

bool CQX6xLink::HasPerKm() const
{
    return model == 2 || model == 4 || softwareEdition >= 403;
}

bool CQX6xLink::HasDifference() const
{
    return model == 2 && softwareEdition >= 105;
}

int CQX6xLink::ExternalRange() const
{
    const CQX6x &c = *configuration;
    // For example, with rRef 100, a unit multiplier of 1 and extRange 1, this asks for 100 * 0.2 =
    // 20 ohms. RangeForOhms returns no range when the value is beyond the largest one.
    const double ohms = c.rRef * qx6x::UnitMultiplier(c.rRefUnit) * externalFactor(c.extRange);
    if (const std::optional<int> range = RangeForOhms(ohms))
        return *range;
    throw CQX6xFailure(
        "The reference resistance and range of this configuration call for a range of " +
        NumberG(ohms) +
        " ohms, above the largest range of the instrument (500000 ohms).\nThis configuration "
        "can't be sent to the instrument: choose a smaller reference resistance or range.\n");
}

void CQX6xLink::CheckSendable() const
{
    const CQX6x &c = *configuration;
    // Current code 7 is the external source. It replaces the mode, range and clamp checks with
    // checks of the reference voltage and resistance, since SettingCommands sends none of those
    // three in that case.
    const bool external = c.current == 7;
    const std::pair<bool, const char *> checks[] = {
        {known(c.current, kCurrentTable), "current"},
        {external || known(c.mode, kModeTable), "current mode"},
        {external || known(c.range, kRangeTable), "range"},
        {!external || known(c.vRef, kVRefTable), "reference voltage"},
        {!external || (known(c.rRefUnit, kUnitTable) && std::isfinite(c.rRef)),
         "reference resistance"},
        {known(c.autoRange, kRangeModeTable), "automatic range"},
        {std::isfinite(c.startDelay) && std::isfinite(c.measDelay) && std::isfinite(c.settlingTime),
         "measurement cycle"},
        {known(c.lim1Unit, kUnitTable) && known(c.lim1HystUnit, kUnitTable) &&
             std::isfinite(c.lim1Value) && std::isfinite(c.lim1Hyst),
         "limit 1"},
        {known(c.lim2Unit, kUnitTable) && known(c.lim2HystUnit, kUnitTable) &&
             std::isfinite(c.lim2Value) && std::isfinite(c.lim2Hyst),
         "limit 2"},
        {known(c.r0Source, kSourceTable) && known(c.r0Unit, kUnitTable) && std::isfinite(c.r0),
         "R0"},
        {known(c.relMode, kRelModeTable), "relative measurement"},
        {external || known(c.clamp, kClampTable), "analog limitation"},
        {known(c.anaLowUnit, kUnitTable) && known(c.anaHighUnit, kUnitTable) &&
             std::isfinite(c.anaLow) && std::isfinite(c.anaHigh),
         "analog output"},
        {known(c.tempSource, kSourceTable) && std::isfinite(c.fixedTemp) &&
             std::isfinite(c.tempPeriod),
         "ambient temperature"},
        {known(c.metal, kMetalTable) && std::isfinite(c.alpha), "temperature coefficient"},
        {std::isfinite(c.cableLength) && std::isfinite(c.strands), "Ohm/km display"},
    };
    // The first failing check names its part in the message, and the remaining checks are not
    // reported.
    for (const auto &[ok, what] : checks)
        if (!ok)
            throw CQX6xFailure(std::string("The ") + what +
                               " of this configuration holds a value the instrument does not "
                               "know.\nCorrect it in the configuration before sending it.\n");
    // ExternalRange is called only so that an out-of-range reference throws here, before any link
    // to the instrument is used.
    if (external)
        ExternalRange();
}

std::vector<std::string> CQX6xLink::SettingCommands() const
{
    const CQX6x &c = *configuration;
    const bool external = c.current == 7;
    std::vector<std::string> commands;
    if (!external)
        commands.push_back("MODE " + MnemonicOf(static_cast<int>(c.mode), kModeTable));
    if (external)
        commands.push_back("CURRENT EXT, " + MnemonicOf(static_cast<int>(c.vRef), kVRefTable) +
                           ", " + withUnit(c.rRef, c.rRefUnit));
    else
        commands.push_back("CURRENT " + MnemonicOf(static_cast<int>(c.current), kCurrentTable));
    // With external current, the range sent is derived from the reference, and c.range is not
    // used.
    const int range = external ? ExternalRange() : static_cast<int>(c.range);
    commands.push_back("RANGE " + MnemonicOf(range, kRangeTable) + ";RANGE " +
                       MnemonicOf(static_cast<int>(c.autoRange), kRangeModeTable));
    commands.push_back("CYCLE " + std::to_string(c.measCount) + ", " + NumberFixed1(c.startDelay) +
                       ", " + NumberFixed1(c.measDelay));
    if (HasSettlingTime())
        commands.push_back("TOC " + NumberFixed1(c.settlingTime));
    // memoryOn alone: while stored, the record's neighbouring half-word carries differenceOn.
    commands.push_back("MEMORY " + onOff(c.memoryOn != 0));
    commands.push_back(
        limitCommand("LIM_1", c.lim1High, c.lim1Value, c.lim1Unit, c.lim1Hyst, c.lim1HystUnit));
    commands.push_back(
        limitCommand("LIM_2", c.lim2High, c.lim2Value, c.lim2Unit, c.lim2Hyst, c.lim2HystUnit));
    commands.push_back("ALARMS " + onOff(c.alarmsOn != 0));
    commands.push_back("REF_DR " + MnemonicOf(static_cast<int>(c.r0Source), kSourceTable) + ", " +
                       withUnit(c.r0, c.r0Unit));
    commands.push_back("MEAS_REL " + MnemonicOf(static_cast<int>(c.relMode), kRelModeTable));
    if (!external)
        commands.push_back("CLAMP " + MnemonicOf(static_cast<int>(c.clamp), kClampTable));
    commands.push_back("OUT_ANA " + withUnit(c.anaLow, c.anaLowUnit) + ", " +
                       withUnit(c.anaHigh, c.anaHighUnit));
    // A temperature source of 1 sends fixedTemp, and any other source sends tempPeriod. ReadBody
    // fills the same field by the same rule.
    commands.push_back("TEMP " + MnemonicOf(static_cast<int>(c.tempSource), kSourceTable) + ", " +
                       NumberFixed1(c.tempSource == 1 ? c.fixedTemp : c.tempPeriod));
    commands.push_back("METAL " + MnemonicOf(static_cast<int>(c.metal), kMetalTable) + ", " +
                       NumberG(c.alpha) + " pct");
    // tempMeas 1 selects MEAS_RT and 2 selects MEAS_DT, and every other value turns the
    // measurement off. The Rt slot number is appended only for rtIndex 0 to 9, so the default of
    // 10 sends none.
    if (c.tempMeas == 1 || c.tempMeas == 2) {
        std::string line = c.tempMeas == 1 ? "MEAS_RT ON" : "MEAS_DT ON";
        if (c.rtIndex <= 9)
            line += ", " + std::to_string(c.rtIndex);
        commands.push_back(line);
    } else {
        commands.push_back("MEAS_RT OFF");
    }
    if (HasPerKm())
        commands.push_back("RPUL " + onOff(c.perKmOn != 0) + ", " + NumberG(c.cableLength) + ", " +
                           NumberG(c.strands));
    if (HasDifference())
        commands.push_back("ECART " + onOff(c.differenceOn == 1));
    return commands;
}

template <class Body>
int CQX6xLink::RunSequence(Body body)
{
    // Runs the body through the global RunSequence with m_failure, and turns its bool into the 1
    // or 0 the public methods return.
    return ::RunSequence(m_failure, body) ? 1 : 0;
}

void CQX6xLink::SendBody()
{
    // Identify must come first, because the command list depends on the model and edition it sets.
    Identify();
    CheckCurrent();
    // The full list is built before anything is sent, so a throw from ExternalRange leaves the
    // instrument untouched.
    const std::vector<std::string> commands = SettingCommands();
    // The instrument goes to 1 mA before anything else changes.
    SendCommand("CURRENT MA1", true);
    for (const std::string &command : commands)
        SendCommand(command, true);
}

int CQX6xLink::SendConfiguration()
{
    try {
        // Bad values are reported in m_failure without talking to the instrument at all.
        CheckSendable();
    } catch (const CQX6xFailure &failure) {
        m_failure = failure.what();
        return 0;
    }
    return RunSequence([this] { SendBody(); });
}

void CQX6xLink::ReadBody()
{
    CQX6x &c = *configuration;
    Identify();

    std::string request = "MODE?";
    std::string reply = QueryLine(request);
    // The whole reply: two of the modes hold a comma.
    const int mode = FindMnemonic(reply, kModeTable);
    if (mode == -1)
        RaiseText(IDS_ANSWER_NOT_UNDERSTOOD, {request, reply});
    c.mode = static_cast<std::uint32_t>(mode);

    auto query = [&](const char *text) {
        request = text;
        reply = QueryLine(request);
    };
    auto code = [&](int index, MnemonicTable table) {
        return static_cast<std::uint32_t>(ReplyMnemonic(request, reply, index, table));
    };
    auto number = [&](int index) { return ReplyNumber(request, reply, index); };

    query("CURRENT?");
    c.current = code(0, kCurrentTable);
    if (c.current == 7) {
        c.vRef = code(1, kVRefTable);
        c.rRef = number(2);
        c.rRefUnit = code(3, kUnitTable);
    }

    query("RANGE?");
    const int range = static_cast<int>(code(0, kRangeTable));
    // With external current, extRange is rebuilt from the range bound. For example, a bound of 20
    // with rRef 100 and a multiplier of 1 gives a ratio of 0.2, which is extRange 1. This matches
    // externalFactor.
    if (c.current == 7) {
        const std::optional<double> bound = RangeBoundOf(range);
        if (!bound)
            RaiseText(IDS_ANSWER_NOT_UNDERSTOOD, {request, reply});
        // A reference below 1e-6, including zero or a negative value, is raised to 1e-6 so the
        // ratio's divisor is never zero.
        if (c.rRef < 1e-6)
            c.rRef = 1e-6;
        const double ratio = *bound / (qx6x::UnitMultiplier(c.rRefUnit) * c.rRef);
        c.extRange = ratio < 0.2 ? 0 : ratio < 2 ? 1 : ratio < 20 ? 2 : 3;
    } else {
        c.range = static_cast<std::uint32_t>(range);
    }
    c.autoRange = code(1, kRangeModeTable);

    query("CYCLE?");
    // The count is bounded to 0 to 0xFFFF, so it fits the 16-bit field.
    c.measCount = static_cast<std::uint16_t>(ReplyInt(request, reply, 0, 0, 0xFFFF));
    c.startDelay = number(1);
    c.measDelay = number(2);
    c.memoryOn = static_cast<std::uint16_t>(code(3, kMemoryTable));

    if (HasSettlingTime()) {
        query("TOC?");
        c.settlingTime = number(0);
    } else {
        // Without this feature, a settling time of 0 is stored in place of the previous value.
        c.settlingTime = 0;
    }

    auto limit = [&](const char *text, std::uint32_t &high, double &value, std::uint32_t &unit,
                     double &hyst, std::uint32_t &hystUnit) {
        query(text);
        high = code(0, kLimitLevelTable);
        value = number(1);
        unit = code(2, kUnitTable);
        hyst = number(3);
        hystUnit = code(4, kUnitTable);
    };
    limit("LIM_1?", c.lim1High, c.lim1Value, c.lim1Unit, c.lim1Hyst, c.lim1HystUnit);
    limit("LIM_2?", c.lim2High, c.lim2Value, c.lim2Unit, c.lim2Hyst, c.lim2HystUnit);

    query("ALARMS?");
    c.alarmsOn = code(0, kSwitchTable) == 1 ? 1 : 0;

    query("CLAMP?");
    c.clamp = code(0, kClampTable);
    // When field 1 reads as off (code 0), the clamp code is stored as 0 whatever field 0 said.
    if (code(1, kSwitchTable) == 0)
        c.clamp = 0;

    query("OUT_ANA?");
    c.anaLow = number(0);
    c.anaLowUnit = code(1, kUnitTable);
    c.anaHigh = number(2);
    c.anaHighUnit = code(3, kUnitTable);

    query("MEAS_REL?");
    c.relMode = code(0, kRelModeTable);
    c.r0Source = code(1, kSourceTable);
    c.r0 = number(2);
    c.r0Unit = code(3, kUnitTable);

    query("MEAS_CT?");
    c.tempMeas = code(0, kTempMeasTable);
    c.tempSource = code(1, kSourceTable);
    (c.tempSource == 1 ? c.fixedTemp : c.tempPeriod) = number(2);
    c.metal = code(4, kMetalTable);
    c.alpha = number(5);

    query("MEM_RT?");
    // A blank reply leaves all of rtMemory as it was. Otherwise the values come from the lines
    // that follow, one per slot, up to ten.
    if (reply.find_first_not_of(" \t\r\n") != std::string::npos) {
        for (std::size_t i = 0; i < c.rtMemory.size(); ++i) {
            char line[100] = {};
            // The instrument says nothing after its last value: the wait for one more line
            // ends the list.
            if (QX50Input(line, 99, 2) != QX50_OK)
                break;
            std::uint32_t unit = 0;
            const double value = ReplyNumber(request, line, 0, &unit);
            // Each value is scaled by its own unit's multiplier, so rtMemory holds ohms. Slots
            // after the last line received keep their earlier values.
            c.rtMemory[i] = value * qx6x::UnitMultiplier(unit);
        }
    }

    if (HasPerKm()) {
        query("RPUL?");
        c.perKmOn = code(0, kSwitchTable) != 0 ? 1 : 0;
        c.cableLength = number(1);
        c.strands = number(2);
    } else {
        // Without Ohm/km support, the display is stored off, with length 0 and 1 strand.
        c.perKmOn = 0;
        c.cableLength = 0;
        c.strands = 1.0;
    }

    if (HasDifference()) {
        query("ECART?");
        c.differenceOn = code(0, kSwitchTable) != 0 ? 1 : 0;
    } else {
        c.differenceOn = 0;
    }
}

int CQX6xLink::ReadConfiguration()
{
    return RunSequence([this] { ReadBody(); });
}

int CQX6xLink::ReadSlot(int slot)
{
    // The instrument's slots are numbered from 1, so slot 0 loads "LOAD_CONF 1". The configuration
    // is read only after the load succeeds.
    const int loaded =
        RunSequence([slot] { SendCommand("LOAD_CONF " + std::to_string(slot + 1), true); });
    return loaded ? ReadConfiguration() : 0;
}

int CQX6xLink::SaveToSlot(int slot)
{
    // The configuration is sent first, and the slot is saved only if that succeeded.
    if (!SendConfiguration())
        return 0;
    return RunSequence([slot] { SendCommand("SAVE_CONF " + std::to_string(slot + 1), true); });
}

ConfigurationsRead ReadInstrumentConfigurations(InstrumentType type, std::optional<int> onlySlot)
{
    ConfigurationsRead read;
    const bool memories = HasConfigurationMemories(type);
    // With memories, onlySlot selects one slot, and without it all slots from 0 to
    // kConfigurationMemories - 1 are read. Without memories there is a single pass that reads the
    // current configuration, and onlySlot is ignored.
    const int first = memories ? onlySlot.value_or(0) : 0;
    const int last = !memories ? 0 : onlySlot ? *onlySlot : kConfigurationMemories - 1;
    for (int slot = first; slot <= last; ++slot) {
        auto configuration = std::make_unique<CQX6x>();
        CQX6xLink link(configuration.get());
        // The loop stops at the first failure. Configurations already read are kept, and the
        // failing link's text is returned with them.
        if (!(memories ? link.ReadSlot(slot) : link.ReadConfiguration())) {
            read.failure = link.FailureText();
            break;
        }
        read.configurations.push_back(std::move(configuration));
    }
    return read;
}
