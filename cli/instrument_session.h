// SPDX-License-Identifier: GPL-3.0-or-later
// The instrument port of one kelvane-cli run, opened from the global options.
#pragma once

#include <cstdint>
#include <string_view>

#include "command.h"

namespace kcli {

// Prints "kelvane-cli: <context>: <the library's English text>", with the system's reason when
// the port itself failed.
void printLinkError(std::string_view context, int32_t code);

// Opens the port (identifying the instrument) for the life of the object.
class InstrumentSession {
public:
    explicit InstrumentSession(const GlobalOptions &options);
    ~InstrumentSession();
    InstrumentSession(const InstrumentSession &) = delete;
    InstrumentSession &operator=(const InstrumentSession &) = delete;

    // False when the port could not be opened; the reason is already printed.
    bool isOpen() const { return result_ == 0; }

private:
    int32_t result_;
};

}  // namespace kcli
