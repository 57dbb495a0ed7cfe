// SPDX-License-Identifier: GPL-3.0-or-later
#if defined(_WIN32)
#include "interrupt.h"

#include <windows.h>

#include <atomic>

namespace kcli {

namespace {

std::atomic<bool> interrupted{false};
std::atomic<bool> secondEndsProgram{false};

// The console calls this on a thread of its own; FALSE passes the event on to the next
// handler, the system's, which ends the program.
BOOL WINAPI onConsoleEvent(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    if (interrupted.exchange(true) && secondEndsProgram)
        return FALSE;
    return TRUE;
}

}  // namespace

InterruptRequest::InterruptRequest(bool secondEnds)
{
    interrupted = false;
    secondEndsProgram = secondEnds;
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

InterruptRequest::~InterruptRequest()
{
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
}

bool InterruptRequest::requested() const
{
    return interrupted.load();
}

}  // namespace kcli
#endif
