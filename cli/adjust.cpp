// SPDX-License-Identifier: GPL-3.0-or-later
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "command.h"
#include "instrument_ranges.h"
#include "instrument_session.h"
#include "qx50com.h"

namespace kcli {

namespace {

// Reads four bytes, least significant first, and reinterprets them as a float: bytes 00 00 80 3F
// give 0x3F800000, which is 1.0.
float f32(const uint8_t *p)
{
    uint32_t bits = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                    static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    return std::bit_cast<float>(bits);
}

// A text field of the report: UTF-8, zero-filled, not necessarily terminated.
std::string field(const uint8_t *p, std::size_t width)
{
    const auto *text = reinterpret_cast<const char *>(p);
    // Stops at the first zero byte, or after `width` bytes when there is none.
    return std::string(text, strnlen(text, width));
}

int report()
{
    uint8_t r[QX50_ADJ_REPORT_SIZE];
    int32_t rc = QX50GetRapport(r);
    if (rc != 0) {
        printLinkError("adjustment report", rc);
        return 1;
    }
    std::string date = field(r + 60, 8);
    // Only a date of exactly 8 characters is cut into 2, 2 and 4: "12345678" prints as 12/34/5678,
    // and a shorter one prints as it is.
    if (date.size() == 8)
        date = date.substr(0, 2) + "/" + date.substr(2, 2) + "/" + date.substr(4);
    std::cout << "serial number: " << field(r + 40, 20) << "\n"
              << "adjustment date: " << date << "\n"
              << "range      offset          gain            counter\n";
    // Each of the 8 ranges has a 4-byte offset starting at byte 68, a 4-byte gain starting at byte
    // 100 and a one-byte counter at 132 + range.
    for (int range = 0; range < 8; ++range) {
        char line[100];
        std::snprintf(
            line, sizeof line, "%-10s %-15.7g %-15.7g %u\n",
            std::string(rangeMnemonic(range)).c_str(), static_cast<double>(f32(r + 68 + 4 * range)),
            static_cast<double>(f32(r + 100 + 4 * range)), static_cast<unsigned>(r[132 + range]));
        std::cout << line;
    }
    return 0;
}

}  // namespace

void addAdjust(CLI::App &app, const GlobalOptions &options)
{
    CLI::App *adjust = app.add_subcommand("adjust", "the instrument's adjustment");
    // "adjust" given alone, without "report", is refused by the parser.
    adjust->require_subcommand(1);
    addCommand(*adjust, "report", "print the adjustment report of the ranges", [&options] {
        InstrumentSession session(options);
        // The session stays alive until report returns; when it could not open, the exit status is
        // 1 and nothing is read.
        return session.isOpen() ? report() : 1;
    });
}

}  // namespace kcli
