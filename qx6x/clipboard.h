// SPDX-License-Identifier: GPL-3.0-or-later
// The "CF_CQX6X" clipboard payload: an archive holding a 32-bit count and that many
// tagged elements; and the text that goes with it, the elements' descriptions.
#pragma once

#include "qx6x/obj_qx6x.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The elements are siblings, as the views select them: none is another's content, since
// a second occurrence would be written as a reference, which pasting refuses.
std::string EncodeClipboardElements(const std::vector<const CObjQX6x *> &elements);
// Throws ArchiveError for a damaged payload; bytes after the last element are ignored,
// since clipboard blocks may be larger than what was put in them.
std::vector<std::unique_ptr<CObjQX6x>> DecodeClipboardElements(std::string_view payload);
std::string ClipboardText(const std::vector<const CObjQX6x *> &elements, InstrumentType instrument);
