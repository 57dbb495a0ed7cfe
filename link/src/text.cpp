// SPDX-License-Identifier: LGPL-3.0-or-later
#include "text.h"

#include <cstring>

namespace qx50 {

namespace {

// Code page 850, bytes 0x80 to 0xFF.
constexpr char16_t cp850High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

bool isContinuation(unsigned char c)
{
    // A continuation byte has the form 10xxxxxx: 0xA9 & 0xC0 is 0x80, while 0xC3 & 0xC0 is 0xC0.
    return (c & 0xC0) == 0x80;
}

}  // namespace

std::size_t utf8Prefix(std::string_view utf8, std::size_t limit)
{
    if (utf8.size() <= limit)
        return utf8.size();
    // utf8[limit] is the first byte that is left out, and it exists because the size exceeds
    // limit; when it continues a sequence, the whole sequence goes. For the bytes C3 A9 and limit
    // 1, utf8[1] is a continuation byte, so the result is 0.
    std::size_t cut = limit;
    // Back off to the start of the sequence the cut falls into.
    while (cut > 0 && isContinuation(static_cast<unsigned char>(utf8[cut])))
        --cut;
    return cut;
}

void copyOut(char *buffer, long size, std::string_view utf8)
{
    if (buffer == nullptr || size <= 0)
        return;
    // size - 1 leaves room for the terminator written after the n copied bytes.
    std::size_t n = utf8Prefix(utf8, static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, utf8.data(), n);
    buffer[n] = '\0';
}

std::string fromCp850(std::string_view oem)
{
    std::string out;
    out.reserve(oem.size());
    for (char ch : untilNul(oem)) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
            continue;
        }
        char16_t u = cp850High[c - 0x80];
        // Every table entry is at least 0x00A0, so it needs two or three UTF-8 bytes: 0x00E9 gives
        // 0xC3 0xA9, and 0x2591 gives 0xE2 0x96 0x91.
        if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

void convertFixedField(uint8_t *field, std::size_t width)
{
    // The UTF-8 text can be longer than the field, so it is cut at width on a whole character and
    // the rest is zeroed; a field filled to the brim has no terminator.
    std::string utf8 = fromCp850(std::string_view(reinterpret_cast<const char *>(field), width));
    std::size_t n = utf8Prefix(utf8, width);
    std::memcpy(field, utf8.data(), n);
    std::memset(field + n, 0, width - n);
}

std::string_view untilNul(std::string_view bytes)
{
    std::size_t nul = bytes.find('\0');
    return nul == std::string_view::npos ? bytes : bytes.substr(0, nul);
}

std::optional<std::string_view> Fields::next(std::string_view delimiters)
{
    // Leading delimiters are skipped, and pos_ moves past the one delimiter that ends a field, so
    // the next call can use other delimiters. With "A,,B" and ",", the calls give "A", "B", then
    // no value.
    std::size_t start = text_.find_first_not_of(delimiters, pos_);
    if (start == std::string_view::npos) {
        pos_ = text_.size();
        return std::nullopt;
    }
    std::size_t end = text_.find_first_of(delimiters, start);
    if (end == std::string_view::npos) {
        pos_ = text_.size();
        return text_.substr(start);
    }
    pos_ = end + 1;
    return text_.substr(start, end - start);
}

}  // namespace qx50
