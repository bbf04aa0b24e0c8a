// Split, find and natural sort of text arrays.
#include <gtest/gtest.h>

#include <vector>

#include "PvAttribPlus/AttParaAdjust.h"

namespace {

using Texts = std::vector<CString>;

// Turns the array into a vector, which has the equality and the printed form that EXPECT_EQ needs.
Texts AsTexts(const CStringArray& array) { return {array.begin(), array.end()}; }

CStringArray MakeArray(const Texts& texts) {
    CStringArray array;
    for (const CString& text : texts) array.Add(text);
    return array;
}

// Each separator closes the part before it, even an empty one, and text after the last separator
// is a further part only if there is any. So "," gives one empty part, "a,b," gives two parts, and
// an empty text gives none.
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
        // The old element must be gone afterwards: the array is refilled, not added to.
        CStringArray parts = MakeArray({"stale"});
        CIAttParaAdjust::SplitStrToAry(c.text, parts, c.separator);
        EXPECT_EQ(AsTexts(parts), c.parts) << c.text;
    }
}

// Case matters, and of two equal texts the lower index wins. An empty array gives -1 even for an
// empty text.
TEST(FindStr, FindsTheFirstExactMatch) {
    const CStringArray array = MakeArray({"Q235", "q235", "Q345", "Q235"});
    EXPECT_EQ(CIAttParaAdjust::FindStr(array, "Q235"), 0);
    EXPECT_EQ(CIAttParaAdjust::FindStr(array, "q235"), 1);
    EXPECT_EQ(CIAttParaAdjust::FindStr(array, "Q390"), -1);
    EXPECT_EQ(CIAttParaAdjust::FindStr(CStringArray(), ""), -1);
}

TEST(SortAry, OrdersNaturallyInEitherDirection) {
    // The natural order itself is tested with the class library (tests/mfc).
    CStringArray array = MakeArray({"item10", "item-1", "item2"});
    // False sorts upwards. The digits count as a number, which puts "item2" before "item10", and
    // "item-1" comes last.
    CIAttParaAdjust::SortAry(array, false);
    EXPECT_EQ(AsTexts(array), (Texts{"item2", "item10", "item-1"}));
    CIAttParaAdjust::SortAry(array, true);
    EXPECT_EQ(AsTexts(array), (Texts{"item-1", "item10", "item2"}));
}

}  // namespace
