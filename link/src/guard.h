// SPDX-License-Identifier: LGPL-3.0-or-later
// No exception may reach a C caller: every entry point of the library runs its body through
// `guarded`.
#pragma once

#include <cerrno>
#include <cstdint>
#include <cxxabi.h>
#include <new>
#include <type_traits>

#include "qx50com.h"
#include "session.h"

namespace qx50 {

// Runs the body of an entry point. An exception ends it with `failure`, by default -100 for an
// entry point that returns a result code (running out of memory is then its system cause), and
// with nothing for one that returns nothing. Thread cancellation goes on unwinding: a C caller
// expects it to.
template <typename Body, typename... Failure>
auto guarded(Body &&body, Failure... failure) -> decltype(body())
{
    using Result = decltype(body());
    static_assert(sizeof...(Failure) == 1 || std::is_void_v<Result> ||
                  std::is_same_v<Result, int32_t>);
    try {
        return body();
    } catch (abi::__forced_unwind &) {
        throw;
    } catch (const std::bad_alloc &) {
        Session::instance().setSystemError(ENOMEM);
    } catch (...) {
    }
    if constexpr (sizeof...(Failure) == 1)
        return (failure, ...);
    else if constexpr (!std::is_void_v<Result>)
        return QX50_ERR_SYSTEM;
}

}  // namespace qx50
