// SPDX-License-Identifier: GPL-3.0-or-later
// The ".qx6" loader on arbitrary bytes: it must refuse or load, never crash, and what it
// loads must store and load again to the same bytes.
#include "qx6x/qx6x_doc.h"

#include "common/archive.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Every text a loaded element offers, as the views would ask for them.
void ShowAll(const CRep &folder)
{
    for (std::size_t i = 0; i < folder.GetCount(); ++i) {
        const CObjQX6x &e = *folder.GetAt(i);
        (void)e.GetSummary();
        (void)e.GetDescription(kQX62R15);
        (void)OleDateTimeText(e.created);
        if (const auto *sub = dynamic_cast<const CRep *>(&e))
            ShowAll(*sub);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CQX6xDoc doc;
    try {
        doc.LoadFromBytes(std::string_view(reinterpret_cast<const char *>(data), size));
    } catch (const ArchiveError &) {
        return 0;
    }
    ShowAll(doc.Root());
    const std::string stored = doc.SaveToBytes();
    CQX6xDoc again;
    again.LoadFromBytes(stored);
    if (again.SaveToBytes() != stored)
        std::abort();
    return 0;
}
