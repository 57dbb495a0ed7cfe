// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/clipboard.h"

#include "common/archive.h"
#include "common/string_table.h"

std::string QX50RecordsPayload(const std::vector<CTest> &tests)
{
    ArchiveWriter ar;
    // The reservation is the exact size of the block: the 4-byte count plus one record per test.
    ar.reserve(4 + tests.size() * CTest::kDataSize);
    ar.writeU32(static_cast<std::uint32_t>(tests.size()));
    for (const CTest &test : tests)
        ar.writeBytes(test.Data().data(), CTest::kDataSize);
    return ar.takeBytes();
}

std::vector<CTest> ParseQX50RecordsPayload(std::string_view payload)
{
    ArchiveReader ar(payload);
    const std::uint32_t count = ar.readU32();
    // Two conditions must hold: the bytes after the count must divide into whole records, and
    // their number must equal the count. With 2 × 168 = 336 bytes after the count, a count of 2
    // passes and a count of 3 throws.
    if (ar.remaining() % CTest::kDataSize != 0 || ar.remaining() / CTest::kDataSize != count)
        throw ArchiveError("the copied tests are damaged: " + std::to_string(payload.size()) +
                           " bytes do not hold a count of " + std::to_string(count) +
                           " records of " + std::to_string(CTest::kDataSize) + " bytes");
    std::vector<CTest> tests;
    // The reservation is made only after the check, so a damaged count cannot ask for a huge
    // allocation.
    tests.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
        tests.push_back(CTest::FromData(
            reinterpret_cast<const std::uint8_t *>(ar.readBytes(CTest::kDataSize).data())));
    return tests;
}

std::string TestsTitleLine()
{
    // The two threshold prefixes are loaded once and combined with "way" and "measure" for four of
    // the titles.
    const std::string t1(LoadString(IDS_THRESHOLD1_PREFIX)), t2(LoadString(IDS_THRESHOLD2_PREFIX));
    const std::string way(LoadString(IDS_WAY)), measure(LoadString(IDS_MEASURE));
    std::string line;
    for (const std::string &title :
         {std::string(LoadString(IDS_OBJECT)), std::string(LoadString(IDS_TEST)), measure,
          std::string(LoadString(IDS_UNIT)), std::string(LoadString(IDS_TYPE)), t1 + way,
          t1 + measure, t2 + way, t2 + measure, std::string(LoadString(IDS_TREF)),
          std::string(LoadString(IDS_TAMB)), std::string(LoadString(IDS_MODE)),
          std::string(LoadString(IDS_METAL)), std::string(LoadString(IDS_ALPHA)),
          std::string(LoadString(IDS_COMMENT))}) {
        // A tab goes only between titles, never before the first or after the last.
        if (!line.empty())
            line += '\t';
        line += title;
    }
    return line;
}

std::string TestsText(const std::vector<CTest> &tests, bool withTitle)
{
    std::string text = withTitle ? TestsTitleLine() : std::string();
    for (const CTest &test : tests) {
        // A newline goes before every line except the first one in the text, which is either the
        // title or, without the title, the first test.
        if (!text.empty())
            text += '\n';
        text += test.LineText(CTest::kAllColumns);
    }
    return text;
}
