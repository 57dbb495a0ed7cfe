// SPDX-License-Identifier: GPL-3.0-or-later
// The memory import's link through QX50Com. Header-only so that the Qt-free core keeps no link
// dependency: only the program and kelvane-cli, which hold the port, include it.
#pragma once

#include "qx50/memory_import.h"
#include "qx50com.h"

inline MemoryLink QX50ComMemoryLink()
{
    return MemoryLink{
        // The instrument answers an empty memory with an empty block: that is a directory of
        // no objects, not a failure.
        [](MemoryDirectory &directory) {
            directory.fill(0);
            const std::int32_t code = QX50GetMemory(directory.data());
            return code == QX50_ERR_NO_FILE ? 0 : code;
        },
        [](std::uint8_t *record, int object, int test) {
            return QX50GetObjetTest(record, static_cast<std::uint16_t>(object),
                                    static_cast<std::uint16_t>(test));
        },
    };
}
