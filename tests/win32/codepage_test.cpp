#include "win32/codepage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace {

using pv::test::Bytes;
using pv::test::Hex;

struct Conversion {
    const char* utf8;
    const char* gbkHex;
};

TEST(Codepage, ConvertsBothWays) {
    const Conversion cases[] = {
        {"", ""},
        {"PV_主梁", "50 56 5F D6 F7 C1 BA"},
        {"钢柱 檩条", "B8 D6 D6 F9 20 E9 DD CC F5"},
        {"10.9级", "31 30 2E 39 BC B6"},
        {"€", "80"},  // code page 936 puts the euro sign at 0x80
        {"·", "A1 A4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Hex(pv::codepage::Utf8ToGbk(c.utf8)), c.gbkHex);
        EXPECT_EQ(pv::codepage::GbkToUtf8(Bytes(c.gbkHex)), c.utf8);
        // Appended behind what the text held, which stays.
        std::string appended = "\xD6";
        pv::codepage::AppendUtf8AsGbk(appended, c.utf8);
        EXPECT_EQ(appended, "\xD6" + Bytes(c.gbkHex));
    }
}

// Texts of every length the conversions work through in pieces (eight bytes at a time,
// on the stack or, when long, on the heap), with a wide character at their start, in
// their middle and at their end.
TEST(Codepage, ConvertsLongAndMixedTextsWhereverTheirWideCharactersStand) {
    for (const std::size_t length : {1u, 7u, 8u, 9u, 16u, 17u, 255u, 256u, 257u, 5000u}) {
        for (const std::size_t at : {std::size_t{0}, length / 2, length}) {
            SCOPED_TRACE(std::to_string(length) + " at " + std::to_string(at));
            std::string gbk(length, 'a');
            std::string utf8(length, 'a');
            gbk.insert(at, Bytes("D6 F7"));
            utf8.insert(at, "主");
            EXPECT_EQ(pv::codepage::GbkToUtf8(gbk), utf8);
            EXPECT_EQ(pv::codepage::Utf8ToGbk(utf8), gbk);
            EXPECT_EQ(pv::codepage::GbkToUtf8(std::string(length, 'b')), std::string(length, 'b'));
        }
        std::string wide;
        std::string wideUtf8;
        for (std::size_t i = 0; i < length; ++i) {
            wide += Bytes("C1 BA") + Bytes(i % 2 ? "FF" : "80");  // a code, then a lone byte
            wideUtf8 += "梁" + pv::codepage::GbkToUtf8(Bytes(i % 2 ? "FF" : "80"));
        }
        EXPECT_EQ(pv::codepage::GbkToUtf8(wide), wideUtf8) << length;
        EXPECT_EQ(Hex(pv::codepage::Utf8ToGbk(wideUtf8)), Hex(wide)) << length;
    }
}

TEST(Codepage, WritesWhatGbkCannotHoldAsQuestionMark) {
    struct Case {
        std::string input;
        std::string expected;
    };
    const Case toGbk[] = {
        {"梁한", "C1 BA 3F"},  // Hangul has no GBK code
        {"a😀b", "61 3F 62"},
        {std::string("a\xC3", 2), "61 3F"},  // truncated UTF-8
        {std::string("\xFF"
                     "b",
                     2),
         "3F 62"},
    };
    for (const auto& c : toGbk) {
        EXPECT_EQ(Hex(pv::codepage::Utf8ToGbk(c.input)), c.expected) << Hex(c.input);
        std::string appended = "ab";
        pv::codepage::AppendUtf8AsGbk(appended, c.input);
        EXPECT_EQ(Hex(appended), "61 62 " + c.expected) << Hex(c.input);
    }
}

// Every double-byte code of the code page, as it is read from a file and written back.
std::vector<std::string> EveryDoubleByteCode() {
    std::vector<std::string> codes;
    for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail)
            if (trail != 0x7F) codes.push_back({static_cast<char>(lead), static_cast<char>(trail)});
    return codes;
}

TEST(Codepage, EveryDoubleByteCodeIsWrittenBackAsRead) {
    const std::vector<std::string> codes = EveryDoubleByteCode();
    ASSERT_EQ(codes.size(), 126u * 190u);
    std::vector<std::string> texts;
    for (const std::string& code : codes) {
        const std::string text = pv::codepage::GbkToUtf8(code);
        ASSERT_TRUE(pv::codepage::IsUtf8(text)) << Hex(code);
        ASSERT_NE(text, "?") << Hex(code);
        ASSERT_EQ(Hex(pv::codepage::Utf8ToGbk(text)), Hex(code));
        ASSERT_EQ(pv::codepage::GbkLength(text), 2u) << Hex(code);
        texts.push_back(text);
    }
    // Each text orders where its bytes order: the codes are listed in byte order.
    for (std::size_t i = 1; i < texts.size(); ++i)
        ASSERT_LT(pv::codepage::CompareGbkOrder(texts[i - 1], texts[i]), 0)
            << Hex(codes[i - 1]) << " " << Hex(codes[i]);
    // The euro sign is the single byte 0x80; A2 E3 stays a code of its own.
    EXPECT_EQ(pv::codepage::GbkToUtf8(Bytes("80")), "€");
    EXPECT_NE(pv::codepage::GbkToUtf8(Bytes("A2 E3")), "€");
}

TEST(Codepage, BytesOutsideTheCodePageAreWrittenBackAsRead) {
    const std::string cases[] = {
        "AA A1 F8 A1 FE 50 D7 FA A2 E3 A6 D9",  // user-defined and other codes GBK leaves out
        "C1 BA 81",  // a lead byte at the end
        "FF 41",  // 0xFF never starts a character
        "81 20 41",  // a lead byte before a byte that cannot follow it
        "81 7F 81 FF 80",
        "00 81 00 FE",
    };
    for (const std::string& hex : cases) {
        const std::string text = pv::codepage::GbkToUtf8(Bytes(hex));
        EXPECT_TRUE(pv::codepage::IsUtf8(text)) << hex;
        EXPECT_EQ(Hex(pv::codepage::Utf8ToGbk(text)), hex);
        EXPECT_EQ(pv::codepage::GbkLength(text), Bytes(hex).size()) << hex;
    }
    // A stray lead byte leaves the ASCII after it alone.
    EXPECT_EQ(pv::codepage::GbkToUtf8(Bytes("81 20 41")).substr(3), " A");
}

TEST(Codepage, LoneBytesOrderWhereTheirBytesOrder) {
    // In byte order; 81 stands alone where no trail byte follows it.
    const std::string hexes[] = {"81", "81 20", "81 40", "81 41", "81 FF", "82", "FE 50", "FF"};
    for (std::size_t i = 1; i < std::size(hexes); ++i) {
        const std::string before = pv::codepage::GbkToUtf8(Bytes(hexes[i - 1]));
        const std::string after = pv::codepage::GbkToUtf8(Bytes(hexes[i]));
        EXPECT_LT(pv::codepage::CompareGbkOrder(before, after), 0) << hexes[i - 1] << " / " << hexes[i];
        EXPECT_GT(pv::codepage::CompareGbkOrder(after, before), 0) << hexes[i - 1] << " / " << hexes[i];
    }
}

TEST(Codepage, Utf16RoundTripsIncludingSurrogatePairs) {
    const std::string text = "主梁 A😀";
    const std::u16string utf16 = pv::codepage::Utf8ToUtf16(text);
    EXPECT_EQ(utf16, (std::u16string{0x4E3B, 0x6881, 0x20, 0x41, 0xD83D, 0xDE00}));
    EXPECT_EQ(pv::codepage::Utf16ToUtf8(utf16), text);
    EXPECT_EQ(pv::codepage::Utf16ToUtf8(std::u16string{0xD800, 0x41}), "?A");  // lone surrogate
}

TEST(Codepage, GbkLengthAndPrefixCountGbkBytes) {
    EXPECT_EQ(pv::codepage::GbkLength("扭剪型高强度螺栓"), 16u);
    EXPECT_EQ(pv::codepage::GbkLength("Q235钢"), 6u);
    EXPECT_EQ(pv::codepage::GbkLength("€"), 1u);
    EXPECT_EQ(pv::codepage::GbkLength("한"), 1u);  // written as "?"

    struct Case {
        const char* text;
        std::size_t limit;
        const char* prefix;
    };
    const Case cases[] = {
        {"扭剪型高强度螺栓", 29, "扭剪型高强度螺栓"},
        {"扭剪型高强度螺栓", 5, "扭剪"},  // never half a character
        {"扭剪型高强度螺栓", 6, "扭剪型"},
        {"Q235钢", 5, "Q235"},
        {"Q235钢", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pv::codepage::GbkPrefix(c.text, c.limit), c.prefix) << c.text << " " << c.limit;
}

TEST(Codepage, OrdersTextsByTheirGbkBytes) {
    std::vector<std::string> kinds = {"主梁", "次梁", "钢柱", "檩条"};
    std::sort(kinds.begin(), kinds.end(),
              [](const std::string& a, const std::string& b) { return pv::codepage::CompareGbkOrder(a, b) < 0; });
    EXPECT_EQ(kinds, (std::vector<std::string>{"次梁", "钢柱", "主梁", "檩条"}));
    // UTF-8 byte order would differ: that is the point.
    EXPECT_LT(std::string("主梁"), std::string("次梁"));

    EXPECT_LT(pv::codepage::CompareGbkOrder("Z", "主"), 0);  // ASCII before double-byte codes
    EXPECT_LT(pv::codepage::CompareGbkOrder("主", "主梁"), 0);  // a prefix first
    EXPECT_EQ(pv::codepage::CompareGbkOrder("主梁", "主梁"), 0);
    EXPECT_LT(pv::codepage::CompareGbkOrder("梁", "한"), 0);  // unmappable after all GBK
    EXPECT_LT(pv::codepage::CompareGbkOrder("B", "a"), 0);
    EXPECT_EQ(pv::codepage::CompareGbkOrderNoCase("PV_主梁", "pv_主梁"), 0);
    EXPECT_GT(pv::codepage::CompareGbkOrderNoCase("b", "A"), 0);

    // Stray bytes that are no UTF-8 share one sort key, yet two different texts
    // never compare equal: a sorted map must keep both.
    const std::string strayA =
                          "\xFE"
                          "x",
                      strayB =
                          "\xFF"
                          "x";
    EXPECT_LT(pv::codepage::CompareGbkOrder(strayA, strayB), 0);
    EXPECT_GT(pv::codepage::CompareGbkOrder(strayB, strayA), 0);
    EXPECT_EQ(pv::codepage::CompareGbkOrder(strayA, strayA), 0);
}

}  // namespace
