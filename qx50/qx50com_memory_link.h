// The memory import's link through QX50Com. Header-only so that the Qt-free core keeps no link
// dependency: only the program and kelvane-cli, which hold the port, include it.
#pragma once

#include "qx50/memory_import.h"
#include "qx50com.h"

inline MemoryLink QX50ComMemoryLink()
{
    return MemoryLink{
        [](MemoryDirectory &directory) { return QX50GetMemory(directory.data()); },
        [](std::uint8_t *record, int object, int test) {
            return QX50GetObjetTest(record, static_cast<std::uint16_t>(object), static_cast<std::uint16_t>(test));
        },
    };
}
