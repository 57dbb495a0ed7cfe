// SPDX-License-Identifier: GPL-3.0-or-later
// The burst memory's reply parsing on arbitrary lines: the catalogue and a burst are read or
// refused as not understood, never crash, and what is read keeps to its bounds: counts the
// instrument can hold, finite values, one unit and decimals per measurement.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "qx6x/burst.h"
#include "qx6x/burst_reading.h"
#include "qx6x/line_operations.h"

namespace {

// The input's lines one by one, as the instrument would send them; past the last one the
// wait ends the reply.
ReplyLines LinesOf(const std::string &text, std::size_t &at)
{
    return [&text, &at](const std::string &) {
        if (at >= text.size())
            throw CQX6xFailure("no answer");
        const std::size_t end = text.find('\n', at);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        std::string line = text.substr(at, next - at);
        at = next;
        return line;
    };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    std::size_t at = 0;
    try {
        const BurstCatalogue catalogue = ParseCatalogue(LinesOf(text, at));
        if (catalogue.size() > kMaxBursts || catalogue.currents.size() != catalogue.size())
            std::abort();
    } catch (const CQX6xFailure &) {
    }
    at = 0;
    CBurst burst;
    burst.lastRequest = "OUT_BURST? 3";
    try {
        ParseBurst(3, LinesOf(text, at), burst);
        if (burst.Count() > kMaxBurstMeasurements || burst.displayUnit > 3)
            std::abort();
        for (std::int32_t i = 0; i < burst.Count(); ++i)
            if (!std::isfinite(burst.ValueAt(static_cast<std::size_t>(i))) ||
                burst.ValueUnitAt(static_cast<std::size_t>(i)) > 3)
                std::abort();
        if (!std::isfinite(burst.maximum) || !std::isfinite(burst.measDelay) ||
            !std::isfinite(burst.tc))
            std::abort();
    } catch (const CQX6xFailure &) {
    }
    return 0;
}
