#pragma once
// Case folding as Windows applies it to key, section and file names: ASCII letters
// only. Chinese names have no case, and UTF-8 bytes never fall in 'A'..'Z'.

#include <cstddef>
#include <string>
#include <string_view>

namespace pv::win32 {

constexpr char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; }

inline bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

inline std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = AsciiLower(c);
    return out;
}

}  // namespace pv::win32
