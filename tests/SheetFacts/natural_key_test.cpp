// The natural-order keys of short plain texts: compared as bytes, they order the texts
// as the natural order does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

#include "mfc/natural_order.h"
#include "natural_key.h"

namespace pv::test {
namespace {

int KeyOrder(const sheetfacts::NaturalKey& a, const sheetfacts::NaturalKey& b) {
    const int bytes = std::clamp(std::memcmp(a.data(), b.data(), a.size()), -1, 1);
    // The comparison a sort uses, word by word, gives the order of the bytes.
    EXPECT_EQ(sheetfacts::CompareKeys(a, b), bytes);
    return bytes;
}

TEST(SheetFactsNaturalKeys, KeysCompareAsTheNaturalOrder) {
    // Handles, positions and names; digit runs with leading zeros, separators against
    // every other byte, texts that begin others, runs against letters and ends.
    const char* const texts[] = {"",       "1",          "01", "001", "10",        "9",          "1A1",   "1A01",
                                 "1A10",   "A",          "a",  "A1",  "A01",       "FFF",        "10AB",  "_0~3600",
                                 "_0~360", "_3000~3300", "-1", ".5",  "item10",    "item-1",     "GL2",   "GL10",
                                 "GL-10",  "x~y",        "~",  "!",   "123456789", "0123456789", "Z9Z9Z9"};
    for (const char* a : texts) {
        for (const char* b : texts) {
            SCOPED_TRACE(std::string(a) + " / " + b);
            const auto keyA = sheetfacts::NaturalKeyOf(a);
            const auto keyB = sheetfacts::NaturalKeyOf(b);
            ASSERT_TRUE(keyA && keyB);
            EXPECT_EQ(KeyOrder(*keyA, *keyB), std::clamp(mfc::CompareNaturalBytes(a, b), -1, 1));
        }
    }
}

TEST(SheetFactsNaturalKeys, RandomTextsCompareAsTheNaturalOrder) {
    // Few letters, many digits and zeros and every separator: runs, equal values and
    // ties of every kind come up often.
    const std::string alphabet = "0001239AFaz-._~ ";
    std::mt19937 random(56);
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 12);
    const auto text = [&] {
        std::string made(static_cast<std::size_t>(length(random)), ' ');
        for (char& c : made) c = alphabet[letter(random)];
        return made;
    };
    for (int round = 0; round < 100000; ++round) {
        const std::string a = text();
        const std::string b = round % 4 == 0 ? a + text() : text();
        const auto keyA = sheetfacts::NaturalKeyOf(a);
        const auto keyB = sheetfacts::NaturalKeyOf(b);
        if (!keyA || !keyB) continue;
        ASSERT_EQ(KeyOrder(*keyA, *keyB), std::clamp(mfc::CompareNaturalBytes(a, b), -1, 1)) << a << " / " << b;
    }
}

TEST(SheetFactsNaturalKeys, TextsAKeyCannotOrderHaveNone) {
    EXPECT_FALSE(sheetfacts::NaturalKeyOf("钢柱"));  // not plain ASCII
    EXPECT_FALSE(sheetfacts::NaturalKeyOf("A1234567890"));  // a run of ten significant digits
    EXPECT_FALSE(sheetfacts::NaturalKeyOf(std::string_view("A\0B", 3)));
    EXPECT_FALSE(sheetfacts::NaturalKeyOf(std::string(33, 'A')));  // longer than a key
    EXPECT_TRUE(sheetfacts::NaturalKeyOf("00000000000001"));  // zeros in front do not count
    EXPECT_TRUE(sheetfacts::NaturalKeyOf(std::string(32, 'A')));
}

}  // namespace
}  // namespace pv::test
