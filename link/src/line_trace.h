// SPDX-License-Identifier: LGPL-3.0-or-later
// The lines that go over the wire, handed to the caller's line hook as they go.
#pragma once

#include <string_view>

namespace qx50 {

// `bytes` as written: each line without its line feed, in order.
void traceSent(std::string_view bytes);
// One line, or one block, as read: every byte but the line feed that ended it.
void traceReceived(std::string_view bytes);

}  // namespace qx50
