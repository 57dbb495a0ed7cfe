// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "command.h"
#include "instrument_session.h"
#include "interrupt.h"
#include "qx50com.h"

namespace kcli {

namespace {

// The measurement text carries a transport failure as its English text; these are the codes
// it can come from.
bool isFailureText(const char *text)
{
    // Both this lookup and the measurement pass 1 as the language, so the measurement text and
    // these failure texts come in the same language.
    for (int32_t code : {-3, -28, -100, -106, 14}) {
        char failure[500];
        QX50ComGetTextError(code, failure, sizeof failure, 1);
        if (std::strcmp(text, failure) == 0)
            return true;
    }
    return false;
}

// The defaults ask for one measurement, with one second between measurements when more are asked
// for.
struct MeasureArguments {
    long count = 1;
    double interval = 1.0;
    bool json = false;
};

// "2026-12-13T10:05:02.125Z"
std::string utcTimeText(std::chrono::system_clock::time_point t)
{
    // The fraction is the milliseconds remainder of the time since the epoch. strftime writes the
    // 19 characters up to the seconds, and ".125Z" is then written after them for a remainder of
    // 125.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000;
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", std::gmtime(&seconds));
    std::snprintf(text + n, sizeof text - n, ".%03dZ", static_cast<int>(millis));
    return text;
}

// "value,unit" as one JSON line; a value that is no number (an error code) stays its text.
std::string measurementJson(const std::string &text, std::chrono::system_clock::time_point t)
{
    // Only the text before the first comma is tried as a number, and from_chars must consume all
    // of it. "0.125,ohm" gives value 0.125 and unit "ohm", while "12abc,ohm" keeps "12abc" as a
    // string. A text without a comma has the whole text as its value and an empty unit.
    const std::size_t comma = text.find(',');
    const std::string value = text.substr(0, comma);
    nlohmann::ordered_json line;
    double number = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (ec == std::errc() && end == value.data() + value.size())
        line["value"] = number;
    else
        line["value"] = value;
    line["unit"] = comma == std::string::npos ? std::string() : text.substr(comma + 1);
    line["time"] = utcTimeText(t);
    return line.dump();
}

// The first measurement is taken at once. Each later one waits its interval, counted from the
// moment its turn of the loop begins, so the time spent measuring and printing comes on top of the
// interval.
int measure(const GlobalOptions &options, long count, double interval, bool json)
{
    InstrumentSession session(options);
    if (!session.isOpen())
        return 1;
    // Ctrl+C ends the series between two measurements, and the port is closed as after the last
    // one: the instrument goes back to local operation.
    const InterruptRequest interrupt(true);
    for (long n = 0; n < count; ++n) {
        const auto next = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(n > 0 ? interval : 0));
        // The wait sleeps in steps of at most 50 ms, so an interrupt is noticed within about that
        // time even during a long interval.
        while (!interrupt.requested() && std::chrono::steady_clock::now() < next)
            std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
                next - std::chrono::steady_clock::now(), std::chrono::milliseconds(50)));
        // The check also runs before the first measurement. n counts the measurements already
        // printed, and 130 is the footer's interrupted status.
        if (interrupt.requested()) {
            std::cerr << "kelvane-cli: measure: interrupted after " << n << " of " << count
                      << " measurements\n";
            return 130;
        }
        char text[128];
        // The call's return value is not used: a failure is recognised only by its text.
        QX50GetStrMesure(text, sizeof text, 1);
        if (isFailureText(text)) {
            std::cerr << "kelvane-cli: measure: " << text << "\n";
            return 1;
        }
        // std::endl flushes, so each measurement appears as soon as it is taken, even through a
        // pipe.
        std::cout << (json ? measurementJson(text, std::chrono::system_clock::now()) : text)
                  << std::endl;
    }
    return 0;
}

}  // namespace

void addMeasure(CLI::App &app, const GlobalOptions &options)
{
    auto a = std::make_shared<MeasureArguments>();
    CLI::App *command = addCommand(app, "measure", "print measurements", [&options, a] {
        return measure(options, a->count, a->interval, a->json);
    });
    command->add_option("--count", a->count, "number of measurements")
        ->check(CLI::Range(1L, 1000000L))
        ->capture_default_str();
    command->add_option("--interval", a->interval, "seconds between two measurements")
        ->check(CLI::Range(0.0, 86400.0))
        ->capture_default_str();
    addJsonFormat(*command, a->json);
}

}  // namespace kcli
