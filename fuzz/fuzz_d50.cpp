// SPDX-License-Identifier: GPL-3.0-or-later
// A ".d50" file from anywhere: loading either fails with an ArchiveError or gives a
// document whose texts can all be drawn and which saves and loads back to the same bytes.
#include "common/archive.h"
#include "qx50/document.h"
#include "qx50/text_export.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CQX50Doc doc;
    try {
        doc.Load(std::string_view(reinterpret_cast<const char *>(data), size));
    } catch (const ArchiveError &) {
        return 0;
    }
    for (const CDut &object : doc.GetObjects())
        for (const CTest &test : object.GetTests()) {
            const int state = test.AlarmState();
            if (state < 0 || state > 4 || test.LineText(CTest::kAllColumns).empty())
                std::abort();
        }
    ExportText(doc, "fuzz.d50");
    doc.CountInvalidTests();

    const std::string saved = doc.Serialize();
    CQX50Doc again;
    again.Load(saved);
    if (again.Serialize() != saved || again.GetObjects() != doc.GetObjects())
        std::abort();
    return 0;
}
