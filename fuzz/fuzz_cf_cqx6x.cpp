// SPDX-License-Identifier: GPL-3.0-or-later
// The "CF_CQX6X" clipboard payload on arbitrary bytes: pasting refuses or adds, never
// crashes, and what it adds copies back to a payload that pastes the same way.
#include "qx6x/clipboard.h"
#include "qx6x/qx6x_doc.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CQX6xDoc doc;
    CRep *target = doc.NewFolder(doc.Root());
    const std::string_view payload(reinterpret_cast<const char *>(data), size);
    std::string error;
    if (!doc.Paste(payload, *target, error))
        return 0;
    std::vector<const CObjQX6x *> pasted;
    for (std::size_t i = 0; i < target->GetCount(); ++i)
        pasted.push_back(target->GetAt(i));
    (void)ClipboardText(pasted, kQX61);
    const std::string copied = EncodeClipboardElements(pasted);
    if (!doc.Paste(copied, *target, error) || target->GetCount() != 2 * pasted.size())
        std::abort();
    return 0;
}
