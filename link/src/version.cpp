// SPDX-License-Identifier: LGPL-3.0-or-later
// What the library says about itself.
#include <string>

#include "guard.h"
#include "platform.h"
#include "qx50com.h"
#include "text.h"

namespace {

constexpr const char *productVersion = "B.03";
// Major goes in the high 16 bits and minor in the low ones, so each must fit in 16 bits: 2 and 5
// would give 0x00020005.
constexpr uint32_t fileVersionHigh = (QX50COM_VERSION_MAJOR << 16) | QX50COM_VERSION_MINOR;
constexpr uint32_t fileVersionLow = 0;

}  // namespace

extern "C" {

char *QX50ComGetDllName(char *buffer, int32_t maxLength)
{
    // The caller's buffer comes back either way; copyOut writes nothing to a null buffer or a size
    // of 0 or less.
    return qx50::guarded(
        [&] {
            qx50::copyOut(buffer, maxLength, qx50::libraryFileName());
            return buffer;
        },
        buffer);
}

char *QX50ComGetDllRev(char *buffer, int32_t maxLength)
{
    return qx50::guarded(
        [&] {
            qx50::copyOut(buffer, maxLength, productVersion);
            return buffer;
        },
        buffer);
}

void QX50ComGetDllRevBin(uint32_t *high, uint32_t *low)
{
    qx50::guarded([&] {
        // Each pointer is checked on its own, so a caller can ask for just one half.
        if (high != nullptr)
            *high = fileVersionHigh;
        if (low != nullptr)
            *low = fileVersionLow;
    });
}

void *QX50ComGetDllInstance(void)
{
    return qx50::guarded([&] { return qx50::libraryBase(); }, static_cast<void *>(nullptr));
}

}  // extern "C"
