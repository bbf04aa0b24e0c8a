#pragma once
// The code page 936 table: which character each byte sequence of a file stands for and
// back. Every double-byte code maps to a character of its own, so every byte sequence
// read from a file is written back as it was.

#include <cstdint>

namespace pv::codepage::gbk {

inline bool IsLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }
inline bool IsTrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFE && byte != 0x7F; }

// The character of a double-byte code (lead and trail bytes as above).
char32_t DecodePair(unsigned char lead, unsigned char trail);

// The character of a byte that stands alone: ASCII as itself, 0x80 the euro sign, and any
// other byte (0xFF, a lead byte without its trail) a private-use character kept for it.
char32_t DecodeSingle(unsigned char byte);

// The code page bytes of a character: below 0x100 one byte, else lead << 8 | trail; 0
// when the code page cannot hold the character (and for U+0000, which is the byte 0).
std::uint16_t Encode(char32_t codePoint);

}  // namespace pv::codepage::gbk
