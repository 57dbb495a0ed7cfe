// SPDX-License-Identifier: GPL-3.0-or-later
// Builds .d50 file and clipboard bytes by hand, independently of the archive code under test.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Appends little-endian integers, raw bytes and length-prefixed strings to one growing byte string
// through chained calls, so a test can spell out a .d50 file or clipboard payload byte by byte.
// Bytes land in call order, and bytes() or the string_view conversion hands back everything
// written so far.
class D50Bytes {
public:
    D50Bytes &u8(std::uint8_t v)
    {
        m_bytes += static_cast<char>(v);
        return *this;
    }
    // Low byte first: 0x1234 is written as 0x34 then 0x12, and u32 builds on this the same way.
    D50Bytes &u16(std::uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
    D50Bytes &u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    D50Bytes &raw(std::string_view s)
    {
        m_bytes += s;
        return *this;
    }
    D50Bytes &str(std::string_view s)
    {
        // A length below 255 is one byte. Up to 65533 it is 0xFF and a 16-bit length. Beyond that
        // it is 0xFF, 0xFFFF and a 32-bit length. For example, 300 is written as FF 2C 01.
        if (s.size() < 0xFF)
            u8(static_cast<std::uint8_t>(s.size()));
        else if (s.size() < 0xFFFE)
            u8(0xFF).u16(static_cast<std::uint16_t>(s.size()));
        else
            u8(0xFF).u16(0xFFFF).u32(static_cast<std::uint32_t>(s.size()));
        return raw(s);
    }
    D50Bytes &count(std::uint32_t n)
    {
        // Counts below 0xFFFF take two bytes, and anything larger is 0xFFFF followed by the 32-bit
        // value.
        return n < 0xFFFF ? u16(static_cast<std::uint16_t>(n)) : u16(0xFFFF).u32(n);
    }
    const std::string &bytes() const { return m_bytes; }
    operator std::string_view() const { return m_bytes; }

private:
    std::string m_bytes;
};
