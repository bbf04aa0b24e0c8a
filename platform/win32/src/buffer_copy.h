#pragma once
// Copying a UTF-8 text into a caller's fixed-size buffer, the way Win32 functions
// fill "char buffer[n]": at most n - 1 bytes and a terminator. The cut never falls
// inside a UTF-8 character, so a truncated Chinese text stays well-formed.

#include <cstddef>
#include <string_view>

namespace pv::win32 {

// The longest prefix of the text, of at most maxBytes bytes, that ends on a
// character boundary.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

// Copies that prefix of size - 1 bytes and a terminator; returns the bytes copied
// (without the terminator). Copies nothing when size is 0.
std::size_t CopyToBuffer(std::string_view text, char* buffer, std::size_t size);

}  // namespace pv::win32
