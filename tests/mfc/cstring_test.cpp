/*
 * Checks the string class on ordering, searching, editing, formatting and raw buffers, often with
 * texts that mix ASCII and Chinese. Two encodings matter: positions and lengths count the bytes of
 * the UTF-8 text, while comparisons rank characters by their code page 936 bytes. The edit test
 * takes its strings through chains of calls, so a step's expected text depends on the steps before
 * it.
 */
#include "mfc/cstring.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

TEST(CString, SortsChineseTextsInCodePage936Order) {
    // GBK bytes: 次 B4CE < 钢 B8D6 < 主 D6F7 < 檩 E9DD; code points order them otherwise.
    std::vector<CString> names = {"主梁", "次梁", "钢柱", "檩条", "A梁", "z"};
    std::sort(names.begin(), names.end());
    const std::vector<CString> expected = {"A梁", "z", "次梁", "钢柱", "主梁", "檩条"};
    EXPECT_EQ(names, expected);

    std::map<CString, int> map = {{"主梁", 1}, {"次梁", 2}};
    // By code point 主 (U+4E3B) would come before 次 (U+6B21); the map has to use the same order as
    // the sort.
    EXPECT_EQ(map.begin()->first, "次梁");
}

TEST(CString, ComparesByteExactAndFoldsOnlyAsciiWithoutCase) {
    struct Case {
        const char* a;
        const char* b;
        int compare;
        int compareNoCase;
    };
    const Case cases[] = {
        {"abc", "abc", 0, 0},  {"ABC", "abc", -1, 0}, {"abc", "abcd", -1, -1}, {"Q235", "q235", -1, 0},
        {"钢A", "钢a", -1, 0}, {"钢", "A", 1, 1},     {"", "", 0, 0},
    };
    for (const Case& c : cases) {
        const CString a(c.a);
        // The results are compared exactly, so Compare must return -1, 0 or 1 and not just a value
        // of the right sign.
        EXPECT_EQ(a.Compare(c.b), c.compare) << c.a << " vs " << c.b;
        EXPECT_EQ(a.CompareNoCase(c.b), c.compareNoCase) << c.a << " vs " << c.b;
    }
    EXPECT_TRUE(CString("钢结构") == "钢结构");
    EXPECT_TRUE(CString("钢结构") != CString("钢结构 "));
}

TEST(CString, FindsAndExtracts) {
    const CString path = "钢结构\\梁\\主梁";
    // Each of the three characters takes three bytes, so the backslash is at 9, 梁 at 10 to 12 and
    // the next backslash at 13.
    EXPECT_EQ(path.Find('\\'), 9);
    EXPECT_EQ(path.Find('\\', 10), 13);
    EXPECT_EQ(path.Find("梁"), 9 + 1);
    EXPECT_EQ(path.Find('x'), -1);
    EXPECT_EQ(path.Find('\\', 99), -1);
    EXPECT_EQ(path.ReverseFind('\\'), 13);
    EXPECT_EQ(path.Left(path.Find('\\')), "钢结构");
    EXPECT_EQ(path.Mid(path.ReverseFind('\\') + 1), "主梁");
    EXPECT_EQ(CString("I20a").FindOneOf("0123456789("), 1);
    EXPECT_EQ(CString("HN").FindOneOf("0123456789("), -1);

    // Counts out of range are clamped, as callers rely on.
    const CString s = "abcdef";
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Left(99), "abcdef");
    EXPECT_EQ(s.Mid(4, 99), "ef");
    EXPECT_EQ(s.Mid(99), "");
    EXPECT_EQ(s.Right(2), "ef");
    EXPECT_EQ(s.Right(99), "abcdef");
    EXPECT_EQ(s.SpanExcluding("d"), "abc");
}

TEST(CString, EditsInPlace) {
    CString s = "  a,b ,c\t\n";
    s.Trim();
    EXPECT_EQ(s, "a,b ,c");
    EXPECT_EQ(s.Remove(' '), 1);
    // One-byte commas become three-byte ones, so the text grows as they are replaced.
    EXPECT_EQ(s.Replace(",", "，"), 2);
    EXPECT_EQ(s, "a，b，c");
    EXPECT_EQ(s.Replace("，", ""), 2);
    EXPECT_EQ(s.Replace("x", "y"), 0);
    EXPECT_EQ(s, "abc");
    s.Insert(1, "钢");
    EXPECT_EQ(s, "a钢bc");
    s.Delete(0);
    EXPECT_EQ(s, "钢bc");

    CString mixed = "Abc钢Z";
    mixed.MakeUpper();
    EXPECT_EQ(mixed, "ABC钢Z");
    mixed.MakeLower();
    EXPECT_EQ(mixed, "abc钢z");
    // Reversal goes by character: 钢 keeps its bytes in order, where a byte-wise reversal would
    // break it.
    mixed.MakeReverse();
    EXPECT_EQ(mixed, "z钢cba");

    CString dots = "..1.2..";
    dots.TrimLeft('.').TrimRight(".");
    EXPECT_EQ(dots, "1.2");
}

TEST(CString, FormatsInTheCNumericLocaleAndTakesCStringArguments) {
    CString name = "主梁";
    CString s;
    s.Format("保存%s失败!", name);
    EXPECT_EQ(s, "保存主梁失败!");
    s.Format("%d|%g|%lf|%s", -12, 0.5, 2.25, "x");
    EXPECT_EQ(s, "-12|0.5|2.250000|x");
    s.AppendFormat(",%d", 3);
    EXPECT_EQ(s, "-12|0.5|2.250000|x,3");
    s.Format("%s", CString(std::string(5000, 'a')));
    EXPECT_EQ(s.GetLength(), 5000);
}

TEST(CString, TokenizesAndFillsBuffers) {
    const CString list = "a,,b,c";
    std::vector<CString> tokens;
    for (int pos = 0; pos >= 0;) {
        CString token = list.Tokenize(",", pos);
        // The empty piece between the two commas is skipped. pos turns negative when no token is
        // left, and what that last call returns is not a token.
        if (pos >= 0) tokens.push_back(token);
    }
    EXPECT_EQ(tokens, (std::vector<CString>{"a", "b", "c"}));

    CString buffer;
    char* raw = buffer.GetBuffer(16);
    std::snprintf(raw, 16, "%s", "Q345");
    // Without a length, ReleaseBuffer takes the text up to the terminating zero: 4 of the 16
    // bytes.
    buffer.ReleaseBuffer();
    EXPECT_EQ(buffer, "Q345");
    EXPECT_EQ(buffer.GetLength(), 4);
}

}  // namespace
