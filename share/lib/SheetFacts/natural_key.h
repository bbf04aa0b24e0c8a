#pragma once
// A short plain text turned into bytes that compare (as unsigned bytes, memcmp) as the
// text does in natural order (mfc/natural_order.h): a sort of many such texts compares
// fixed blocks instead of walking digit runs at every comparison.
//
// Each digit run is written as a mark of its length without leading zeros ('0' plus
// the length, so that against any other byte it compares as a digit does) followed by
// its digits without those zeros: runs compare by length, then digit by digit, and a
// run with leading zeros equals the same run without. The separators "-", "." and "_"
// are written above every other byte, in their own order; every other byte as it is.
// A text ends where its bytes end, before every longer text it begins, as in natural
// order. Only plain ASCII texts without a zero byte and with runs of at most nine
// significant digits have such a key: those are their own code page 936 bytes, and a
// mark cannot tell longer runs apart.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace sheetfacts {

constexpr std::size_t kNaturalKeySize = 32;
using NaturalKey = std::array<unsigned char, kNaturalKeySize>;

// Writes text's key into key (from all zeros) and answers whether it has one; key is all
// zeros when it has none. A sort writes its keys where they are kept, without a copy.
inline bool NaturalKeyInto(std::string_view text, NaturalKey& key) {
    constexpr std::size_t kLongestRun = 9;
    key = NaturalKey{};
    const auto none = [&key] {
        key = NaturalKey{};
        return false;
    };
    std::size_t out = 0;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == 0 || byte >= 0x80) return none();
        if (isDigit(text[at])) {
            while (text[at] == '0' && at + 1 < text.size() && isDigit(text[at + 1])) ++at;
            std::size_t end = at;
            while (end < text.size() && isDigit(text[end])) ++end;
            const std::size_t length = end - at;
            if (length > kLongestRun || out + 1 + length > kNaturalKeySize) return none();
            key[out++] = static_cast<unsigned char>('0' + length);
            for (; at < end; ++at) key[out++] = static_cast<unsigned char>(text[at]);
            continue;
        }
        if (out == kNaturalKeySize) return none();
        switch (byte) {
            case '-': key[out++] = 0x80; break;
            case '.': key[out++] = 0x81; break;
            case '_': key[out++] = 0x82; break;
            default: key[out++] = byte; break;
        }
        ++at;
    }
    return true;
}

// The key of text, or none.
inline std::optional<NaturalKey> NaturalKeyOf(std::string_view text) {
    NaturalKey key;
    if (!NaturalKeyInto(text, key)) return std::nullopt;
    return key;
}

// Eight bytes of a key from at as one whole number, the first byte the most significant:
// numbers compare as the bytes do under memcmp.
inline std::uint64_t KeyWord(const NaturalKey& key, std::size_t at) {
    std::uint64_t word;
    std::memcpy(&word, key.data() + at, 8);
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    return word;
}

// Two keys in the order memcmp gives their bytes (-1, 0 or 1), compared eight bytes at a
// time without a call: a sort compares each key many times, and most keys differ in
// their first eight bytes.
inline int CompareKeys(const NaturalKey& a, const NaturalKey& b) {
    static_assert(kNaturalKeySize % 8 == 0);
    for (std::size_t at = 0; at < kNaturalKeySize; at += 8) {
        const std::uint64_t x = KeyWord(a, at);
        const std::uint64_t y = KeyWord(b, at);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace sheetfacts
