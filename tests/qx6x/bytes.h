// SPDX-License-Identifier: GPL-3.0-or-later
// Builds little-endian .qx6 byte fixtures by hand, independently of the archive code under test.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

// Appends fields to `data` in little-endian order. Each writer returns *this, so a fixture is
// built as one chain. The Read functions below decode the same layout back out of a byte string.
struct Qx6Bytes {
    std::string data;

    Qx6Bytes &u8(std::uint8_t v)
    {
        data.push_back(static_cast<char>(v));
        return *this;
    }
    // Low byte first: u16(0x1234) appends 0x34 then 0x12. u32 in the same way writes its low
    // 16-bit half before its high half.
    Qx6Bytes &u16(std::uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
    Qx6Bytes &u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    Qx6Bytes &f64(double v)
    {
        // The double's IEEE bit pattern is written as two u32 values, low word first, so all eight
        // bytes come out little-endian.
        const auto bits = std::bit_cast<std::uint64_t>(v);
        return u32(static_cast<std::uint32_t>(bits)).u32(static_cast<std::uint32_t>(bits >> 32));
    }
    // Short strings only: a one-byte length.
    Qx6Bytes &str(std::string_view s)
    {
        u8(static_cast<std::uint8_t>(s.size()));
        // The length byte is followed directly by the bytes, with no terminator.
        data.append(s);
        return *this;
    }
    Qx6Bytes &raw(std::string_view s)
    {
        // Unlike str, raw appends no length prefix.
        data.append(s);
        return *this;
    }
    Qx6Bytes &newClass(std::string_view name, std::uint16_t schema = 1)
    {
        // The header is 0xFFFF, the schema and the name length, each as a u16. The name length
        // here is two bytes, unlike str's one. The name bytes follow without a prefix.
        u16(0xFFFF).u16(schema).u16(static_cast<std::uint16_t>(name.size()));
        return raw(name);
    }
    // The base part of an element: name, status, date.
    Qx6Bytes &base(std::string_view name, double date = 45000.5)
    {
        // After the one-byte-length name comes the status, written as a 32-bit zero, and then the
        // date as a double.
        return str(name).u32(0).f64(date);
    }
};

// Bytes are read from the highest address down, so each shift moves the earlier bytes up: 01 02 03
// 04 gives 0x04030201. `at + 3` must lie inside `b`.
inline std::uint32_t ReadU32(std::string_view b, std::size_t at)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

inline std::uint16_t ReadU16(std::string_view b, std::size_t at)
{
    // Each byte is cast through unsigned char before it is shifted, so bytes of 0x80 and above are
    // not sign-extended from char.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      (static_cast<unsigned char>(b[at + 1]) << 8));
}

inline double ReadF64(std::string_view b, std::size_t at)
{
    // Does the inverse of f64: the low word is read at `at` and the high word at `at + 4`.
    return std::bit_cast<double>(static_cast<std::uint64_t>(ReadU32(b, at)) |
                                 (static_cast<std::uint64_t>(ReadU32(b, at + 4)) << 32));
}
