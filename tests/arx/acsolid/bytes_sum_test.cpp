// The sums of several bodies' bytes worked out side by side are each the sum of the bytes
// alone, the one every drawing file holds: strings of one length and of different
// lengths, an empty one, and counts that do not fill the last group of four.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bytes_sum.h"

namespace {

// Bytes of every value, the length's own pattern.
std::string bytesOf(std::size_t length, unsigned seed) {
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 131 + seed * 7 + (i >> 3)) & 0xff);
    return bytes;
}

TEST(BytesSum, SideBySideSumsAreEachStringsOwn) {
    // 64-bit FNV-1a of "a" and of nothing, as published with the algorithm.
    EXPECT_EQ(acsolid_detail::shapeBytesSum(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(acsolid_detail::shapeBytesSum("a"), 0xaf63dc4c8601ec8cull);
    const std::vector<std::vector<std::size_t>> cases = {
        {10460, 10460, 10460, 10460},
        {10460, 10461, 9000, 12000, 7},
        {0, 300, 1, 5000, 64, 64, 64, 64, 65},
        {17, 3},
        {},
    };
    for (const std::vector<std::size_t>& lengths : cases) {
        std::vector<std::string> strings;
        for (std::size_t i = 0; i < lengths.size(); ++i)
            strings.push_back(bytesOf(lengths[i], static_cast<unsigned>(i)));
        std::vector<const std::string*> bytes;
        for (const std::string& one : strings) bytes.push_back(&one);
        std::vector<std::uint64_t> sums(strings.size(), 0);
        acsolid_detail::shapeBytesSums(bytes.data(), sums.data(), bytes.size());
        for (std::size_t i = 0; i < strings.size(); ++i)
            EXPECT_EQ(sums[i], acsolid_detail::shapeBytesSum(strings[i])) << "length " << lengths[i];
    }
}

}  // namespace
