// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal separator of the user's settings, as the system keeps it.
#pragma once

// The environment's choice (LC_NUMERIC), or the user's regional settings on Windows, and not the
// process's current locale, which a toolkit may have set; "." when the separator is not one
// printable ASCII character, which a byte of a text could not hold.
char ReadUserDecimalSeparator();
