// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+C during a long read: the read stops at the next step it can take back, and what was read
// is kept or reported.
#pragma once

namespace kcli {

// For its lifetime Ctrl+C asks the read to stop instead of ending the program, and so do
// SIGTERM and SIGHUP where they exist. With `secondEnds` a second one ends the program at once.
// One at a time.
class InterruptRequest {
public:
    explicit InterruptRequest(bool secondEnds);
    ~InterruptRequest();
    InterruptRequest(const InterruptRequest &) = delete;
    InterruptRequest &operator=(const InterruptRequest &) = delete;

    bool requested() const;
};

}  // namespace kcli
