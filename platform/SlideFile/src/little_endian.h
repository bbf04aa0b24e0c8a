/*
 * Appends integers to a byte string, lowest byte first, and reads them back at a given offset,
 * whatever the byte order of the machine. 0x1234 is stored as 34 12.
 */
#pragma once
// Little-endian fields of the slide files.

#include <cstdint>
#include <string>
#include <string_view>

namespace pv::slide::detail {

inline void PutU16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}

inline void PutU32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// Neither getter checks the range: the caller must know that the bytes up to at + 1, or at + 3 for
// GetU32, exist. The unsigned char casts keep bytes from 0x80 up from being sign-extended into the
// upper bits.
inline std::uint16_t GetU16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1])
                                                                                  << 8);
}

inline std::uint32_t GetU32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace pv::slide::detail
