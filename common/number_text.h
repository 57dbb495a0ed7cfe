// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the user reads and types them: the decimal separator of the user's locale,
// parsing, and the fixed, exponent and eight-character number texts shared by the views,
// dialogs and exports of both instrument families.
#pragma once

#include <cstdint>
#include <string>

// The decimal separator of the user's environment locale (LC_ALL, LC_NUMERIC, LANG), whatever
// the process's current locale; read once. "." when the locale's is not one ASCII character.
char LocaleDecimalSeparator();

// The separator the number texts use: LocaleDecimalSeparator() until set. Safe to read and set
// from any thread; the texts never depend on the process locale.
char GetDecimalSeparator();
// Replaces the separator for the rest of the run (the program's settings may choose one);
// g_strDecimalSep follows.
void SetDecimalSeparator(char separator);

// The same separator as a text, for the test texts of the single-channel side. Unlike the
// setting itself it is a plain string: set the separator before other threads read it.
extern std::string g_strDecimalSep;

// Every `c` in `text` becomes the decimal separator.
std::string ToLocalDecimal(std::string text, char c);
// Every decimal separator in `text` becomes `c`.
std::string FromLocalDecimal(std::string text, char c);

// The marker for a text that is not a number: the most negative finite double.
double NotANumber();
// Parses the first 79 characters as a decimal number written with the user's separator.
// Anything left unparsed, infinities, NaN and hexadecimal forms give NotANumber().
double TextToDouble(const std::string &text);
// General format with `significant` digits (at most 15), the user's separator.
std::string DoubleToText(double value, unsigned significant);

// Decimals (0..6) that let the value fill eight characters.
int DecimalsForWidth8(double value);
// Fixed-point text of `width` characters and at most `decimals` decimals; magnitudes too
// large for it go to FormatExponent. Width is 1..9, decimals 0..9.
std::string FormatFixed(double value, int width, int decimals, bool trim);
// Exponent text such as 1.5000e8 for large magnitudes.
std::string FormatExponent(double value, int width);
// Eight-character text with automatic decimals and blanks for trailing zeros.
std::string FormatWidth8(double value, bool trim);

// The text of value x 10^power with the given separator (1234, -2 -> 12.34).
std::string FormatFixedPoint(long long value, int power, char separator);
// Hundredths of a degree Celsius as degrees with one decimal, in Fahrenheit when asked.
std::string FormatTemperature(std::int32_t centi, bool fahrenheit, char separator);
