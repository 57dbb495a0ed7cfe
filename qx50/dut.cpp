// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/dut.h"

#include "common/archive.h"
#include "common/string_table.h"

// The default name comes from the string table's IDS_OBJECT text, the same text ImportedObjectName
// starts with.
CDut::CDut() : m_strName(LoadString(IDS_OBJECT)) {}

void CDut::Serialize(ArchiveWriter &ar) const
{
    // The fields go out in the order Load reads them (reserved number, name, test count, then each
    // test), so the two must change together.
    ar.writeU32(m_nReserved);
    ar.writeString(m_strName);
    ar.writeCount(m_tests.size());
    for (const CTest &test : m_tests)
        test.Serialize(ar);
}

CDut CDut::Load(ArchiveReader &ar, bool oldVersion)
{
    CDut dut;
    dut.m_nReserved = ar.readU32();
    dut.m_strName = ar.readString();
    const std::uint64_t count = ar.readCount();
    // The count is checked against a minimum of CTest::kMinStoredSize bytes per test, one more in
    // old-version files, before the reserve below relies on it.
    ar.requireItems(count, CTest::kMinStoredSize + (oldVersion ? 1 : 0), "tests");
    dut.m_tests.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i)
        dut.m_tests.push_back(CTest::Load(ar, oldVersion));
    return dut;
}
