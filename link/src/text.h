// SPDX-License-Identifier: LGPL-3.0-or-later
// Texts between the wire and the caller: buffers, UTF-8 cuts, code page 850, reply fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qx50 {

// Copies UTF-8 text into a caller buffer of `size` bytes, terminated, cut before a sequence
// that would not fit whole. A null buffer or a size of 0 receives nothing.
void copyOut(char *buffer, long size, std::string_view utf8);

// Length of the longest prefix of at most `limit` bytes that ends on a character boundary.
std::size_t utf8Prefix(std::string_view utf8, std::size_t limit);

// Instrument text (code page 850, ended by its first NUL if any) as UTF-8.
std::string fromCp850(std::string_view oem);

// Converts a fixed-width code page 850 text field to UTF-8 in place: the converted text fills
// the field as far as whole characters fit, the rest is zeroed.
void convertFixedField(uint8_t *field, std::size_t width);

// A reply as C code sees it: up to its first NUL.
std::string_view untilNul(std::string_view bytes);

// Walks through a reply the way the instrument's fields are taken apart: each field ends at
// one of the delimiters given for it, runs of delimiters before a field are skipped. Every
// reply gets its own walker, so no operation can continue another one's split.
class Fields {
public:
    explicit Fields(std::string_view text) : text_(text) {}
    std::optional<std::string_view> next(std::string_view delimiters);

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace qx50
