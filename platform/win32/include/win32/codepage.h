#pragma once
// Texts live in memory as UTF-8; the suite's files hold code page 936 (GBK). The
// conversions below are the one boundary between the two, and the ordering functions
// give UTF-8 texts the order their GBK bytes have.

#include <cstddef>
#include <string>
#include <string_view>

namespace pv::codepage {

// UTF-8 -> GBK. A character that GBK cannot hold becomes '?'.
std::string Utf8ToGbk(std::string_view utf8);
// The same appended to `out`, so that a caller converting many texts reuses its room.
void AppendUtf8AsGbk(std::string& out, std::string_view utf8);

// GBK -> UTF-8. Every byte sequence comes back from Utf8ToGbk as it was: each double-byte
// code, the user-defined areas included, has a character of its own, and a byte that
// stands alone (0xFF, a lead byte without its trail byte) becomes a private-use character
// kept for that byte. A lone lead byte never takes the ASCII byte after it.
std::string GbkToUtf8(std::string_view gbk);

// UTF-16 (little-endian code units, as archives write them) <-> UTF-8.
std::string Utf16ToUtf8(std::u16string_view utf16);
std::u16string Utf8ToUtf16(std::string_view utf8);

// True when the bytes are well-formed UTF-8.
bool IsUtf8(std::string_view bytes);

// The number of bytes the text takes in GBK.
std::size_t GbkLength(std::string_view utf8);

// The longest prefix of the text, cut at a character boundary, whose GBK form
// takes at most maxGbkBytes bytes.
std::string_view GbkPrefix(std::string_view utf8, std::size_t maxGbkBytes);

// Three-way comparison of two UTF-8 texts in the byte order of their GBK forms (what
// comparing the texts' bytes in a file gives); characters GBK cannot hold sort after
// every one it can. Returns <0, 0 or >0, and 0 only for equal texts, so it is a strict
// order for maps and sorting.
int CompareGbkOrder(std::string_view a, std::string_view b);

// As CompareGbkOrder, with ASCII letters folded to lower case first.
int CompareGbkOrderNoCase(std::string_view a, std::string_view b);
// The bytes CompareGbkOrderNoCase compares: two texts compare equal exactly when their
// keys are equal, so a hash of keys finds what a walk of comparisons would.
std::string GbkOrderKeyNoCase(std::string_view text);

}  // namespace pv::codepage
