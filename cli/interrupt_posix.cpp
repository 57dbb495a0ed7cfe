// SPDX-License-Identifier: GPL-3.0-or-later
#if !defined(_WIN32)
#include "interrupt.h"

#include <atomic>
#include <csignal>

namespace kcli {

namespace {

std::atomic<bool> interrupted{false};
struct sigaction previous {};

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
    sigaction(SIGINT, &action, &previous);
}

InterruptRequest::~InterruptRequest()
{
    sigaction(SIGINT, &previous, nullptr);
}

bool InterruptRequest::requested() const
{
    return interrupted.load();
}

}  // namespace kcli
#endif
