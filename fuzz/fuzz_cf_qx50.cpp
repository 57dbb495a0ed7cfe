// SPDX-License-Identifier: GPL-3.0-or-later
// A "CF_QX50" clipboard block from another program: parsing either fails with an
// ArchiveError or gives tests whose texts can be drawn and which copy back to the same
// records once masked.
#include "common/archive.h"
#include "qx50/clipboard.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::vector<CTest> tests;
    try {
        tests =
            ParseQX50RecordsPayload(std::string_view(reinterpret_cast<const char *>(data), size));
    } catch (const ArchiveError &) {
        return 0;
    }
    std::size_t drawn = TestsText(tests, true).size();
    for (const CTest &test : tests)
        drawn +=
            test.ThresholdText(1).size() + test.ThresholdText(2).size() + test.MeasureText().size();
    if (drawn == 0)
        std::abort();
    const std::string copied = QX50RecordsPayload(tests);
    if (ParseQX50RecordsPayload(copied) != tests)
        std::abort();
    return 0;
}
