// SPDX-License-Identifier: GPL-3.0-or-later
// --verbose: every line sent to the instrument and received from it, timed, on the standard
// error (the standard output may carry a document).
#pragma once

#include <string>
#include <string_view>

namespace kcli {

// From now on, each line the link library moves is written as "[  0.012] > *IDN?" (sent) or
// "[  0.031] < ZARN,QX50,..." (received), its time counted from the start of the run.
void traceInstrumentLines();

// `bytes` with every byte that is not printable ASCII written as an escape: \r, \n, \t, \\ and
// \xHH for the others.
std::string visibleBytes(std::string_view bytes);

}  // namespace kcli
