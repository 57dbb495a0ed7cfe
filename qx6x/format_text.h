// printf-style texts, as the family descriptions and summaries are defined.
#pragma once

#include <string>

std::string FormatText(const char *format, ...) __attribute__((format(printf, 1, 2)));
