// SPDX-License-Identifier: LGPL-3.0-or-later
// What the session asks of the port of either platform: its line settings, its clock and what a
// transfer came to.
#pragma once

#include <chrono>

namespace qx50 {

using Clock = std::chrono::steady_clock;

struct LineSettings {
    int baud = 9600;       // 4800, 9600 or 19200
    char parity = 'n';     // 'e', 'o', anything else none
    int dataBits = 8;      // 8, anything else 7
    int stopBits = 1;      // 1, anything else 2
    char handshake = 'n';  // 'd' DTR/DSR, 'x' leave as it is, anything else none
};

// What a transfer on the port came to.
enum class IoStatus { Ok, TimedOut, Failed, Vanished };

}  // namespace qx50
