// The natural order of names: comparisons and the exchange sort.
#include "mfc/natural_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Texts = std::vector<CString>;

CStringArray MakeArray(const Texts& texts) {
    CStringArray array;
    for (const CString& text : texts) array.Add(text);
    return array;
}

Texts AsTexts(const CStringArray& array) { return {array.begin(), array.end()}; }

int Sign(int value) { return (value > 0) - (value < 0); }

TEST(NaturalOrder, ComparesDigitRunsByValueAndSeparatorsLast) {
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"H300*10", "H300*8", 1},
        {"L50-5", "L50", 1},  // a beginning of another text comes first
        {"12", "12a", -1},
        {"GL-2", "GL-2", 0},
        {"01", "1", 0},  // leading zeros do not count
        {"item2", "item10", -1},
        {"item10", "item-1", -1},  // a separator sorts after any other character
        {"a-1", "a.1", -1},  // separators among themselves by byte
        {"a_1", "a.1", 1},
        {"s99999999999999999999", "s123456789012345678901", -1},  // longer than any machine integer
        {"次梁", "钢柱", -1},  // code page 936 order (pinyin for common characters)
        {"主梁", "次梁", 1},
        // After an equal beginning: the code page decides even when the texts' first
        // different bytes lie inside a character, and a number is compared whole.
        {"钢柱", "钢梁", 1},
        {"GL2主梁", "GL2次梁", 1},
        {"A19", "A1000", -1},
        {"梁10", "梁9", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sign(pv::mfc::CompareNatural(c.a, c.b)), c.sign) << c.a << " / " << c.b;
        EXPECT_EQ(Sign(pv::mfc::CompareNatural(c.b, c.a)), -c.sign) << c.b << " / " << c.a;
    }
}

TEST(NaturalOrder, SortsAscendingOrDescending) {
    const struct {
        Texts input;
        Texts ascending;
    } cases[] = {
        {{"item10", "item-1", "item2"}, {"item2", "item10", "item-1"}},
        {{"a.1", "a-1", "a_1", "a1"}, {"a1", "a-1", "a.1", "a_1"}},
        {{"GL-10", "GL", "GL-9", "GL-009a"}, {"GL", "GL-9", "GL-009a", "GL-10"}},
        {{"s123456789012345678901", "s99999999999999999999"}, {"s99999999999999999999", "s123456789012345678901"}},
        {{"主梁2", "次梁", "主梁10", "钢柱"}, {"次梁", "钢柱", "主梁2", "主梁10"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        CStringArray array = MakeArray(c.input);
        pv::mfc::SortNatural(array);
        EXPECT_EQ(AsTexts(array), c.ascending);

        array = MakeArray(c.input);
        pv::mfc::SortNatural(array, true);
        EXPECT_EQ(AsTexts(array), Texts(c.ascending.rbegin(), c.ascending.rend()));
    }
}

TEST(NaturalOrder, EqualTextsKeepTheExchangeOrder) {
    // "01" and "1" compare equal: the exchanges leave them where they meet.
    CStringArray array = MakeArray({"b", "01", "1", "a"});
    pv::mfc::SortNatural(array);
    EXPECT_EQ(AsTexts(array), (Texts{"01", "1", "a", "b"}));
}

}  // namespace
