// SPDX-License-Identifier: GPL-3.0-or-later
// printf-style texts whose numbers are written with a point whatever the process locale: the
// family descriptions and summaries and the test texts are defined by printf formats, and the
// user's separator is put in afterwards where a text is shown. No locale is consulted, so
// threads never race on one; the floating conversions (f, e, g) take the flags "-", "+", " "
// and "0", not "#".
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

std::string FormatText(const char *format, ...) __attribute__((format(printf, 1, 2)));

// The messages whose "%s" are filled in order by texts of any kind: each "%s" of `format` in
// turn takes the next of `args`; a "%s" left over stays as it is.
std::string FillText(std::string_view format, std::span<const std::string_view> args);
std::string FillText(std::string_view format, std::initializer_list<std::string_view> args);
