// SPDX-License-Identifier: GPL-3.0-or-later
// CDut: one object of the QX50 memory (a named measurement point) with its tests.
#pragma once

#include "qx50/test.h"

#include <cstdint>
#include <string>
#include <vector>

class CDut {
public:
    CDut();
    explicit CDut(std::string name) : m_strName(std::move(name)) {}

    const std::string &GetName() const { return m_strName; }
    void SetName(std::string name) { m_strName = std::move(name); }
    std::size_t GetTestCount() const { return m_tests.size(); }
    const std::vector<CTest> &GetTests() const { return m_tests; }
    std::vector<CTest> &GetTests() { return m_tests; }
    std::uint32_t GetReserved() const { return m_nReserved; }
    void SetReserved(std::uint32_t v) { m_nReserved = v; }

    void Serialize(ArchiveWriter &ar) const;
    static CDut Load(ArchiveReader &ar, bool oldVersion);
    // Reserved number, an empty name and a test count.
    static constexpr std::size_t kMinStoredSize = 4 + 1 + 2;

    friend bool operator==(const CDut &, const CDut &) = default;

private:
    std::vector<CTest> m_tests;
    std::uint32_t m_nReserved = 0;
    std::string m_strName;
};
