// SPDX-License-Identifier: LGPL-3.0-or-later
#include "line_trace.h"

#include <algorithm>
#include <climits>
#include <mutex>

#include "guard.h"
#include "qx50com.h"

namespace qx50 {

namespace {

using LineHook = void (*)(void *, int32_t, const char *, int32_t);

struct Hook {
    LineHook call = nullptr;
    void *user = nullptr;
};

// The hook may be set from a thread other than the one talking to the instrument; it is called
// outside the lock, so that it may set itself again.
std::mutex hookLock;
Hook hook;

Hook current()
{
    std::lock_guard<std::mutex> lock(hookLock);
    return hook;
}

void report(int32_t direction, std::string_view line)
{
    const Hook h = current();
    if (h.call != nullptr)
        h.call(h.user, direction, line.data(),
               static_cast<int32_t>(std::min<std::size_t>(line.size(), INT32_MAX)));
}

}  // namespace

void traceSent(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        report(QX50_LINE_SENT, bytes.substr(0, end));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
}

void traceReceived(std::string_view bytes)
{
    if (!bytes.empty() && bytes.back() == '\n')
        bytes.remove_suffix(1);
    report(QX50_LINE_RECEIVED, bytes);
}

}  // namespace qx50

extern "C" void QX50ComSetLineHook(void (*lineHook)(void *, int32_t, const char *, int32_t),
                                   void *user)
{
    qx50::guarded([&] {
        std::lock_guard<std::mutex> lock(qx50::hookLock);
        qx50::hook = {lineHook, user};
    });
}
