// SPDX-License-Identifier: LGPL-3.0-or-later
// What the library shows: the instrument error box and the wait cursor, through the hooks
// that the program registers.
#pragma once

namespace qx50 {

void showErrorBox(const char *caption, const char *text);

// The wait cursor for the life of the object.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

}  // namespace qx50
