// Split, find and natural sort of text arrays.
#include <gtest/gtest.h>

#include <vector>

#include "PvAttribPlus/AttParaAdjust.h"

namespace {

using Texts = std::vector<CString>;

Texts AsTexts(const CStringArray& array) { return {array.begin(), array.end()}; }

CStringArray MakeArray(const Texts& texts) {
    CStringArray array;
    for (const CString& text : texts) array.Add(text);
    return array;
}

TEST(SplitStrToAry, EverySeparatorEndsAPartButAnEmptyLastOneIsDropped) {
    const struct {
        const char* text;
        char separator;
        Texts parts;
    } cases[] = {
        {"a,,b", ',', {"a", "", "b"}},
        {"a,b,", ',', {"a", "b"}},
        {",a", ',', {"", "a"}},
        {",", ',', {""}},
        {"", ',', {}},
        {"abc", ',', {"abc"}},
        {"$钢管$塑料管$", '$', {"", "钢管", "塑料管"}},
        {"梁\\柱", '\\', {"梁", "柱"}},
    };
    for (const auto& c : cases) {
        CStringArray parts = MakeArray({"stale"});
        CIAttParaAdjust::SplitStrToAry(c.text, parts, c.separator);
        EXPECT_EQ(AsTexts(parts), c.parts) << c.text;
    }
}

TEST(FindStr, FindsTheFirstExactMatch) {
    const CStringArray array = MakeArray({"Q235", "q235", "Q345", "Q235"});
    EXPECT_EQ(CIAttParaAdjust::FindStr(array, "Q235"), 0);
    EXPECT_EQ(CIAttParaAdjust::FindStr(array, "q235"), 1);
    EXPECT_EQ(CIAttParaAdjust::FindStr(array, "Q390"), -1);
    EXPECT_EQ(CIAttParaAdjust::FindStr(CStringArray(), ""), -1);
}

TEST(SortAry, OrdersNaturally) {
    const struct {
        Texts input;
        Texts ascending;
    } cases[] = {
        // Digit runs are numbers; a separator sorts after any other character.
        {{"item10", "item-1", "item2"}, {"item2", "item10", "item-1"}},
        {{"a.1", "a-1", "a_1", "a1"}, {"a1", "a-1", "a.1", "a_1"}},
        // A beginning of another text comes first; leading zeros do not count.
        {{"GL-10", "GL", "GL-9", "GL-009a"}, {"GL", "GL-9", "GL-009a", "GL-10"}},
        // Numbers longer than any machine integer still compare by value.
        {{"s123456789012345678901", "s99999999999999999999"}, {"s99999999999999999999", "s123456789012345678901"}},
        // Chinese names keep the code page 936 order (pinyin for common characters).
        {{"主梁2", "次梁", "主梁10", "钢柱"}, {"次梁", "钢柱", "主梁2", "主梁10"}},
    };
    for (const auto& c : cases) {
        CStringArray array = MakeArray(c.input);
        CIAttParaAdjust::SortAry(array, false);
        EXPECT_EQ(AsTexts(array), c.ascending);

        array = MakeArray(c.input);
        CIAttParaAdjust::SortAry(array, true);
        EXPECT_EQ(AsTexts(array), Texts(c.ascending.rbegin(), c.ascending.rend()));
    }
}

}  // namespace
