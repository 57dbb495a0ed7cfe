// SPDX-License-Identifier: GPL-3.0-or-later
// printf-style texts whose numbers are written with a point whatever the process locale: the
// family descriptions and summaries and the test texts are defined by printf formats, and the
// user's separator is put in afterwards where a text is shown. No locale is consulted, so
// threads never race on one; the floating conversions (f, e, g) take the flags "-", "+", " "
// and "0", not "#".
#pragma once

#include <string>

std::string FormatText(const char *format, ...) __attribute__((format(printf, 1, 2)));
