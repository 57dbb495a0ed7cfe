// SPDX-License-Identifier: LGPL-3.0-or-later
// Numbers in replies (with the user's decimal separator) and in commands (always a point).
#pragma once

#include <string>
#include <string_view>

namespace qx50 {

// Stands for "no number" where a reply field does not hold one.
inline constexpr double noNumber = -1.7976931348623157e308;

char decimalSeparator();
void setDecimalSeparator(char c);

// The field with the user's separator taken as a point; noNumber unless the whole field is
// one finite number.
double readReplyNumber(std::string_view field);

// Leading decimal integer of a field (blanks and a sign allowed before the digits, anything
// after them); false when there are no digits.
bool readLeadingInt(std::string_view field, long long &value);

// printf's "%f" in the C locale, whatever locale the process runs in.
std::string formatFixed(double value);

}  // namespace qx50
