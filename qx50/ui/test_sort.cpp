// SPDX-License-Identifier: GPL-3.0-or-later
#include "qx50/ui/test_sort.h"

#include "common/number_text.h"
#include "common/string_table.h"

#include <cctype>
#include <cmath>
#include <string>

namespace {

// A text that is no number (an instrument error, a blank) goes before every number, so that
// the order stays a strict one.
int Sign(double a, double b)
{
    // Two NaNs compare equal, and a NaN alone goes first: Sign(NaN, 3.0) is -1 and Sign(3.0, NaN)
    // is 1.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) == std::isnan(b) ? 0 : (std::isnan(a) ? -1 : 1);
    if (a < b)
        return -1;
    return a > b ? 1 : 0;
}

// The number a column text begins with; the unit after it ("20.0 \xB0C", "3.93 e-3") is not
// part of the order.
double LeadingNumber(const std::string &text)
{
    // The program's decimal separator is used, so a text that uses it, such as "3,93" with a
    // comma, still reads as a number.
    const char separator = GetDecimalSeparator();
    std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return NotANumber();
    std::size_t end = begin;
    if (text[end] == '-' || text[end] == '+')
        ++end;
    // Only an optional sign, digits and the separator are taken. For "  12.5 V", begin is 2, the
    // scan stops at the space, and "12.5" is converted.
    while (end < text.size() &&
           (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == separator))
        ++end;
    return TextToDouble(text.substr(begin, end - begin));
}

int Numbers(const std::string &a, const std::string &b)
{
    return Sign(LeadingNumber(a), LeadingNumber(b));
}

// std::string::compare gives any sign and size, so it is folded to -1, 0 or 1.
int Bytes(const std::string &a, const std::string &b)
{
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string UnitColumn(const CTest &t)
{
    // The unit column's text depends only on whether the test is in its ohm range.
    return std::string(LoadString(t.IsOhmRange() ? IDS_OHM_SPACED : IDS_MOHM));
}

// The key compares on/off first, then the threshold's way, then its value. Modes 1 and 2 put the
// low way first, and modes 1 and 3 sort values ascending. For example, mode 4 puts the low way
// last with values descending.
int ThresholdKey(const CTest &a, const CTest &b, int k, int mode)
{
    // "ON " before "OFF" whatever the mode.
    if (const int on = Bytes(a.ThresholdOnText(k), b.ThresholdOnText(k)); on != 0)
        return -on;
    const std::string low(LoadString(IDS_LOW));
    const std::string wayA = a.ThresholdWayText(k), wayB = b.ThresholdWayText(k);
    if (wayA != wayB) {
        const bool lowFirst = mode == 1 || mode == 2;
        if (wayA == low)
            return lowFirst ? -1 : 1;
        if (wayB == low)
            return lowFirst ? 1 : -1;
        // When neither way is the low text, the ways keep their plain byte order in every mode.
        return Bytes(wayA, wayB);
    }
    const int values = Numbers(a.ThresholdText(k), b.ThresholdText(k));
    return mode == 1 || mode == 3 ? values : -values;
}

}  // namespace

void TestSort::Click(int column)
{
    // A click outside 0..12 is ignored and leaves the recorded column as it was.
    if (column < 0 || column >= kColumns)
        return;
    m_column = column;
    // Each column has its own bit, so every column remembers its direction. The first click sets
    // the bit, which Descending reads as descending.
    m_directions ^= 1u << column;
    if (column == 5 || column == 6) {
        int &mode = m_thresholdMode[column - 5];
        // The mode steps 0, 1, 2, 3, 4, then back to 1; column 5 uses slot 0 and column 6 uses
        // slot 1.
        mode = mode % 4 + 1;
    }
}

int TestSort::Compare(const CTest &a, const CTest &b) const
{
    int c = 0;
    switch (m_column) {
    case 1: c = Numbers(a.TestText(), b.TestText()); break;
    case 2: c = Numbers(a.MeasureText(), b.MeasureText()); break;
    case 3: c = Bytes(UnitColumn(a), UnitColumn(b)); break;
    case 4: c = Bytes(a.TypeText(), b.TypeText()); break;
    case 5:
    // The threshold columns return at once, so their direction bit has no effect: column 5
    // compares threshold 1 and column 6 compares threshold 2.
    case 6: return ThresholdKey(a, b, m_column - 4, m_thresholdMode[m_column - 5]);
    case 7: c = Numbers(a.TrefText(), b.TrefText()); break;
    case 8: c = Numbers(a.TambText(), b.TambText()); break;
    case 9: c = Bytes(a.TambModeText(), b.TambModeText()); break;
    case 10: c = Bytes(a.MetalText(), b.MetalText()); break;
    case 11: c = Numbers(a.AlphaText(), b.AlphaText()); break;
    // Column 0, column 12 and the -1 held before any click compare every pair as equal.
    default: return 0;
    }
    // Only the numeric and text columns above are flipped by the column's direction bit.
    return Descending(m_column) ? -c : c;
}
