// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx6x/burst_reading.h"

#include "common/string_table.h"
#include "qx50com.h"
#include "qx6x/burst.h"
#include "qx6x/line_operations.h"
#include "qx6x/value_texts.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

constexpr std::int32_t kLineLength = 199;
constexpr std::uint16_t kLineSeconds = 2;
// Progress is told every so many measurements, not at each line.
constexpr std::int64_t kProgressStep = 64;
// What a read sets aside before the lines that fill it have come.
constexpr std::size_t kReserveLimit = 65536;

const MnemonicEntry kMeasTypeTable[] = {{0, "ABS"}, {1, "REL"}, {2, "RT"}, {3, "DT"}, {-1, ""}};

// The further lines of a reply from the instrument. A time-out before any of a line
// arrived, while `announced` promised more lines, means the count was wrong: the
// not-understood text names the request and the line with the count.
std::string InstrumentLine(const std::string &request, const std::string &announced)
{
    // The buffer is zero-filled and one character longer than the length QX50Input is given, so
    // whatever it writes stays null-terminated and can be returned as a string.
    char line[kLineLength + 1] = {};
    const std::int32_t rc = QX50Input(line, kLineLength, kLineSeconds);
    if (rc == QX50_OK)
        return line;
    // Only a time-out with nothing received becomes the not-understood text, and only for a line
    // that a count promised; a partial line, or a time-out on the lines every reply has, falls
    // through to the link's own error text.
    if (rc == QX50_ERR_NO_ANSWER && line[0] == '\0' && !announced.empty())
        RaiseText(IDS_ANSWER_NOT_UNDERSTOOD, {request, announced});
    throw CQX6xFailure(LinkErrorText(rc));
}

// The line from its first digit, minus sign or point: burst replies put a label before
// their values.
std::string StrippedOfLabel(std::string_view line)
{
    // For example, "Delay: 0.5 s" gives "0.5 s"; a line with none of these characters gives an
    // empty string, which LeadingNumber then rejects.
    const std::size_t at = line.find_first_of("0123456789-.");
    return at == std::string_view::npos ? std::string() : std::string(line.substr(at));
}

// The number that starts field `index`; the words after it (a unit of time or
// temperature, as the instrument writes them) are not read.
double LeadingNumber(const std::string &request, const std::string &line, const std::string &text,
                     int index)
{
    const std::string field = ReplyField(text, index);
    double value = 0;
    // from_chars stops at the first character that is not part of the number, so "0.5 s" gives 0.5
    // and the rest of the field is ignored. It takes no leading '+' or blank.
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value,
                                           std::chars_format::general);
    // An empty field, text that does not start with a number, and infinite or NaN results all
    // fail, so a burst never stores a non-finite delay, temperature or heating.
    if (field.empty() || ec != std::errc{} || !std::isfinite(value))
        RaiseText(IDS_ANSWER_NOT_UNDERSTOOD, {request, line});
    return value;
}

// A value with its unit in field 0 of `text` (part of `line`), in ohms.
double Ohms(const std::string &request, const std::string &line, const std::string &text,
            std::uint8_t &unit)
{
    std::uint32_t code = 0;
    double value = 0;
    try {
        value = ReplyNumber(request, text, 0, &code);
    } catch (const CQX6xFailure &) {
        // ReplyNumber's own failure is replaced, so that the error text names the whole reply line
        // rather than the field taken from it.
        RaiseText(IDS_ANSWER_NOT_UNDERSTOOD, {request, line});
    }
    unit = static_cast<std::uint8_t>(code);
    // The unit code is kept beside the value so that the display can put the value back into the
    // instrument's unit; the returned value is always in ohms.
    return value * qx6x::UnitMultiplier(code);
}

// Digits directly after the first point of the line.
std::uint8_t DecimalsOf(std::string_view line)
{
    const std::size_t point = line.find('.');
    if (point == std::string_view::npos)
        return 0;
    std::size_t digits = 0;
    // For example, "12.340 Ohm" gives 3 and "12. Ohm" gives 0. Only the first point counts.
    while (point + 1 + digits < line.size() &&
           std::isdigit(static_cast<unsigned char>(line[point + 1 + digits])))
        ++digits;
    // The count is capped at 255 so that it fits the stored byte.
    return static_cast<std::uint8_t>(std::min<std::size_t>(digits, 255));
}

// "B_%02.2d" of `index`, standing alone: B_1 must not pass for B_10.
bool NamesBurst(std::string_view line, int index)
{
    char label[16];
    // "%02d" pads to two digits only, so index 1 gives "B_01" and index 100 gives "B_100"; n is
    // the label's length.
    const int n = std::snprintf(label, sizeof label, "B_%02d", index);
    for (std::size_t at = line.find(label); at != std::string_view::npos;
         at = line.find(label, at + 1)) {
        const std::size_t end = at + static_cast<std::size_t>(n);
        // A match followed by a digit is part of a longer label: index 1 is not found in "B_012".
        // In that case the search goes on one character further.
        if (end == line.size() || !std::isdigit(static_cast<unsigned char>(line[end])))
            return true;
    }
    return false;
}

}  // namespace

void ParseBurst(int index, const ReplyLines &nextLine, CBurst &b,
                const CBurstMemory::MeasurementProgress &progress,
                const std::function<bool()> &cancel)
{
    // The request text doubles as the error context, so burst.lastRequest must be set before the
    // call, as ReadBurst does.
    const std::string &request = b.lastRequest;
    // These header lines are asked for with an empty announced line: a time-out on them is a link
    // failure, not a wrong count.
    auto next = [&] { return nextLine({}); };
    std::string line = next();
    if (!NamesBurst(line, index))
        RaiseText(IDS_ANSWER_NOT_UNDERSTOOD, {request, line});

    const std::string countLine = next();
    // Field 0 is the measurement count, bounded to 0..kMaxBurstMeasurements. Field 1 is the type
    // mnemonic, and field 2 is R0 with its unit.
    const long long count = ReplyInt(request, countLine, 0, 0, kMaxBurstMeasurements);
    b.measType = static_cast<std::uint32_t>(ReplyMnemonic(request, countLine, 1, kMeasTypeTable));
    b.r0 = Ohms(request, countLine, ReplyField(countLine, 2), b.r0Unit);

    line = next();
    b.current = static_cast<std::uint32_t>(ReplyMnemonic(request, line, 0, kCurrentTable));
    b.rRef = Ohms(request, line, ReplyField(line, 1), b.rRefUnit);

    line = next();
    b.mode = static_cast<std::uint32_t>(ReplyMnemonic(request, line, 0, kBurstModeTable));

    line = next();
    b.measDelay = LeadingNumber(request, line, StrippedOfLabel(line), 0);

    // The reply gives maximum, minimum and average on three lines in this order, so reordering
    // these pairs would store each figure in the wrong field.
    for (auto [value, unit] : {std::pair{&b.maximum, &b.maxUnit}, std::pair{&b.minimum, &b.minUnit},
                               std::pair{&b.average, &b.avgUnit}}) {
        line = next();
        *value = Ohms(request, line, StrippedOfLabel(line), *unit);
    }

    line = next();
    const std::string temperatures = StrippedOfLabel(line);
    b.ambientTemp = LeadingNumber(request, line, temperatures, 0);
    // The temperature line holds the ambient temperature in its first field and the coefficient in
    // its second; the second field is stripped of its own label before its number is read.
    b.tc = LeadingNumber(request, line, StrippedOfLabel(ReplyField(temperatures, 1)), 0);

    line = next();
    b.heating = LeadingNumber(request, line, StrippedOfLabel(line), 0);

    std::vector<double> values;
    std::vector<std::uint8_t> units;
    std::vector<std::uint8_t> decimals;
    const auto expected = static_cast<std::size_t>(count);
    // A count of 1000000 sets aside only 65536 entries per array; anything beyond grows as lines
    // actually arrive.
    values.reserve(std::min(expected, kReserveLimit));
    units.reserve(std::min(expected, kReserveLimit));
    decimals.reserve(std::min(expected, kReserveLimit));
    if (progress)
        progress(0, count);
    for (long long i = 0; i < count; ++i) {
        if (cancel && cancel())
            throw CQX6xFailure("cancelled");
        // Passing the count line means that a time-out here is reported as a wrong count, naming
        // the request and the count line.
        line = nextLine(countLine);
        std::uint8_t unit = 0;
        values.push_back(Ohms(request, line, line, unit));
        units.push_back(unit);
        decimals.push_back(DecimalsOf(line));
        // With a count of 130, progress is told at 64, 128 and 130.
        if (progress && ((i + 1) % kProgressStep == 0 || i + 1 == count))
            progress(i + 1, count);
    }
    // The three arrays got one entry each per line, so their sizes always match and
    // SetMeasurements does not throw for a size mismatch.
    b.SetMeasurements(std::move(values), std::move(units), std::move(decimals));
}

BurstCatalogue ParseCatalogue(const ReplyLines &nextLine)
{
    const std::string request = "MEMORY?";
    BurstCatalogue read;
    const std::string countLine = nextLine({});
    // Field 0 of the first line is the number of bursts (0..kMaxBursts). Each burst line is then
    // read for its fields 1 to 4; field 0 is not read.
    const long long bursts = ReplyInt(request, countLine, 0, 0, kMaxBursts);
    for (long long i = 0; i < bursts; ++i) {
        const std::string line = nextLine(countLine);
        const long long count = ReplyInt(request, line, 1, 0, kMaxBurstMeasurements);
        const int current = ReplyMnemonic(request, line, 2, kCurrentTable);
        const double rRef = ReplyNumber(request, line, 3);
        const int unit = ReplyMnemonic(request, line, 4, kUnitTable);
        // The count is kept as decimal text; ShortBursts parses it back with from_chars.
        read.counts.push_back(std::to_string(count));
        read.currents.push_back(qx6x::CurrentText(static_cast<std::uint32_t>(current)) +
                                ", Rref = " + NumberG(rRef) + " " +
                                qx6x::UnitText(static_cast<std::uint32_t>(unit)));
    }
    return read;
}

int CBurstMemory::ListCatalogue(BurstCatalogue &catalogue)
{
    // The catalogue is cleared first and filled only after the whole sequence succeeds, so a
    // failure leaves it empty rather than half-filled.
    catalogue = {};
    BurstCatalogue read;
    const bool ok = RunSequence(m_failure, [&read] {
        const std::string request = "MEMORY?";
        QueryLine(request);
        read = ParseCatalogue(
            [&](const std::string &announced) { return InstrumentLine(request, announced); });
    });
    if (!ok)
        return 0;
    catalogue = std::move(read);
    return static_cast<int>(catalogue.size());
}

bool CBurstMemory::ReadBurst(int index, CBurst &burst, const MeasurementProgress &progress,
                            const std::function<bool()> &cancel)
{
    // The name, number and request are set before the sequence, so even a failed read carries
    // them. ParseBurst uses lastRequest as its error context.
    burst.name = "Burst " + std::to_string(index);
    burst.number = static_cast<std::uint32_t>(index);
    burst.ref15 = IsReference15(m_type) ? 1 : 0;
    burst.lastRequest = "OUT_BURST? " + std::to_string(index);
    return RunSequence(m_failure, [&] {
        QueryLine(burst.lastRequest);
        ParseBurst(
            index,
            [&](const std::string &announced) {
                return InstrumentLine(burst.lastRequest, announced);
            },
            burst, progress, cancel);
    });
}

bool CBurstMemory::EraseBurst(int index)
{
    return RunSequence(m_failure,
                       [index] { SendCommand("DEL_BURST " + std::to_string(index), true); });
}

bool CBurstMemory::EraseMemory()
{
    return RunSequence(m_failure, [] { SendCommand("DEL_MEMORY", false); });
}

bool CBurstMemory::EraseMemoryChecked()
{
    if (!EraseMemory())
        return false;
    BurstCatalogue left;
    const int remaining = ListCatalogue(left);
    // A failed catalogue leaves its own text in m_failure, and that text is kept rather than
    // replaced.
    if (!m_failure.empty())
        return false;
    if (remaining == 0)
        return true;
    // For example, one burst left gives "the instrument still lists 1 burst".
    m_failure = "the instrument still lists " + std::to_string(remaining) +
                (remaining == 1 ? " burst" : " bursts");
    return false;
}

BurstsRead ReadBursts(InstrumentType type, const std::vector<int> &indexes,
                      const std::function<void(const BurstReadProgress &)> &progress,
                      const std::function<bool()> &cancel)
{
    BurstsRead read;
    // One memory object serves every burst, so its failure text is the text of the read that
    // stopped the loop.
    CBurstMemory memory(type);
    const int total = static_cast<int>(indexes.size());
    for (int i = 0; i < total; ++i) {
        if (cancel && cancel()) {
            read.cancelled = true;
            break;
        }
        const int index = indexes[static_cast<std::size_t>(i)];
        auto burst = std::make_unique<CBurst>();
        CBurstMemory::MeasurementProgress measurements;
        if (progress)
            measurements = [&](std::int64_t done, std::int64_t count) {
                progress({i + 1, total, index, done, count});
            };
        // A burst is kept only once its read has succeeded; on failure its unique_ptr is dropped
        // at the end of the iteration.
        if (!memory.ReadBurst(index, *burst, measurements, cancel)) {
            // A cancelled read ends like a failed one, the instrument back in local mode.
            if (cancel && cancel())
                read.cancelled = true;
            else
                read.failure = memory.FailureText();
            break;
        }
        read.bursts.push_back(std::move(burst));
    }
    return read;
}

std::vector<ShortBurst> ShortBursts(const BurstsRead &read, const std::vector<int> &indexes,
                                    const BurstCatalogue &catalogue)
{
    std::vector<ShortBurst> found;
    // Bursts are paired with indexes by position, up to the shorter of the two lists.
    for (std::size_t i = 0; i < read.bursts.size() && i < indexes.size(); ++i) {
        const int index = indexes[i];
        // Indexes outside the catalogue, and counts that do not parse, are skipped rather than
        // reported.
        if (index < 0 || static_cast<std::size_t>(index) >= catalogue.size())
            continue;
        const std::string &count = catalogue.counts[static_cast<std::size_t>(index)];
        std::int64_t listed = 0;
        if (std::from_chars(count.data(), count.data() + count.size(), listed).ec != std::errc{})
            continue;
        const std::int64_t got = read.bursts[i]->Count();
        // Only fewer counts: a catalogue listing 5 and a read of 2 gives {index, 2, 5}, while a
        // read holding more than listed is not reported.
        if (got < listed)
            found.push_back({index, got, listed});
    }
    return found;
}

std::string ShortBurstsText(const std::vector<ShortBurst> &shortBursts)
{
    std::string text;
    for (const ShortBurst &s : shortBursts)
        text += "burst " + std::to_string(s.index) + ": " + std::to_string(s.read) +
                (s.read == 1 ? " measurement" : " measurements") + " read of the " +
                std::to_string(s.listed) + " listed; nothing erased\n";
    return text;
}

BurstsErased EraseBursts(const std::vector<int> &indexes)
{
    std::vector<int> order = indexes;
    std::sort(order.begin(), order.end(), std::greater<>());
    // unique removes only adjacent repeats, which the descending sort has brought together: {2, 5,
    // 2, 0} becomes {5, 2, 0}.
    order.erase(std::unique(order.begin(), order.end()), order.end());
    BurstsErased erased;
    // No instrument type is needed here: of these operations, only ReadBurst uses the type.
    CBurstMemory memory(kUndefined);
    for (const int index : order) {
        if (!memory.EraseBurst(index)) {
            erased.failure = memory.FailureText();
            break;
        }
        erased.erased.push_back(index);
    }
    return erased;
}
