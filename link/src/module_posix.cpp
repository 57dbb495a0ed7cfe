// SPDX-License-Identifier: LGPL-3.0-or-later
#if !defined(_WIN32)
#include <dlfcn.h>

#include "platform.h"
#include "qx50com.h"

namespace qx50 {

namespace {

// dladdr on a function exported by this library finds the shared object that holds it, whichever
// program loaded it. info starts zeroed for the case where nothing is found.
Dl_info libraryInfo()
{
    Dl_info info{};
    dladdr(reinterpret_cast<void *>(&QX50ComGetDllName), &info);
    return info;
}

}  // namespace

std::string libraryFileName()
{
    Dl_info info = libraryInfo();
    std::string path = info.dli_fname != nullptr ? info.dli_fname : "";
    std::size_t slash = path.rfind('/');
    // Keeps what follows the last slash; a path without one is returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void *libraryBase()
{
    return libraryInfo().dli_fbase;
}

}  // namespace qx50
#endif
