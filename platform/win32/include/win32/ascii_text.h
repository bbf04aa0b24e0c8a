#pragma once
// Whether a text is plain ASCII, eight bytes at a time: such a text is the same in
// UTF-8 and in code page 936, so the conversions between the two can skip it.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace pv::codepage {

inline bool IsAscii(std::string_view text) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, 8);
        if (word & kHighBits) return false;
    }
    for (; at < text.size(); ++at)
        if (static_cast<unsigned char>(text[at]) >= 0x80) return false;
    return true;
}

}  // namespace pv::codepage
