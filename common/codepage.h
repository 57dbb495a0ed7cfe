// SPDX-License-Identifier: GPL-3.0-or-later
// Document texts stay Windows-1252 bytes, as the files hold them; these conversions are
// used where they meet UTF-8 (Qt, the command line, JSON and CSV exports).
#pragma once

#include <string>
#include <string_view>

// Every byte has a character: the five bytes Windows-1252 leaves undefined become the
// control characters of the same value, so a text survives the round trip unchanged.
std::string Cp1252ToUtf8(std::string_view bytes);
// Characters without a Windows-1252 byte, and malformed UTF-8, become '?'.
std::string Utf8ToCp1252(std::string_view text);
// Whether a document can hold the character c.
bool IsCp1252Character(char32_t c);
