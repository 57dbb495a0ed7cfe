// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/local_time.h"

std::tm LocalTime(std::time_t moment)
{
    std::tm local{};
    // Each system has its own reentrant form, with its own order of arguments.
#if defined(_WIN32)
    localtime_s(&local, &moment);
#else
    localtime_r(&moment, &local);
#endif
    return local;
}
