// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_trace.h"

#include "qx50com.h"

#include <chrono>
#include <cstdio>
#include <iostream>

namespace kcli {

namespace {

// The times of the trace count from the start of the process.
const std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

void printLine(void *, int32_t direction, const char *bytes, int32_t length)
{
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "[%7.3f] %c ", seconds,
                  direction == QX50_LINE_SENT ? '>' : '<');
    // One write a line, so that the lines stay whole beside the command's own messages.
    std::cerr << stamp + visibleBytes({bytes, static_cast<std::size_t>(length)}) + "\n"
              << std::flush;
}

}  // namespace

void traceInstrumentLines()
{
    QX50ComSetLineHook(printLine, nullptr);
}

std::string visibleBytes(std::string_view bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        switch (byte) {
        case '\r': text += "\\r"; break;
        case '\n': text += "\\n"; break;
        case '\t': text += "\\t"; break;
        case '\\': text += "\\\\"; break;
        default:
            if (byte >= 0x20 && byte < 0x7f) {
                text += c;
            } else {
                text += "\\x";
                text += digits[byte >> 4];
                text += digits[byte & 15];
            }
        }
    }
    return text;
}

}  // namespace kcli
