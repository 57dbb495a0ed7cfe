// SPDX-License-Identifier: GPL-3.0-or-later
#if !defined(_WIN32)
#include "interrupt.h"

#include <atomic>
#include <csignal>
#include <iterator>

namespace kcli {

namespace {

std::atomic<bool> interrupted{false};
// A request to terminate and a terminal that hangs up stop the read as Ctrl+C does: the port is
// then closed by us, and its lock files with it, which other programs could not remove.
constexpr int kStopping[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previous[std::size(kStopping)]{};

extern "C" void onInterrupt(int)
{
    interrupted = true;
}

}  // namespace

InterruptRequest::InterruptRequest(bool secondEnds)
{
    interrupted = false;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    action.sa_flags = secondEnds ? SA_RESETHAND : 0;
    for (std::size_t i = 0; i < std::size(kStopping); ++i)
        sigaction(kStopping[i], &action, &previous[i]);
}

InterruptRequest::~InterruptRequest()
{
    for (std::size_t i = 0; i < std::size(kStopping); ++i)
        sigaction(kStopping[i], &previous[i], nullptr);
}

bool InterruptRequest::requested() const
{
    return interrupted.load();
}

}  // namespace kcli
#endif
