// Name-path segments and text tests of the shared helpers.
#include <gtest/gtest.h>

#include "PvHub/DispGlobaFun.h"

namespace {

TEST(DispGlobaFunTexts, NamePathSegments) {
    using Step = bool (*)(CString&);
    // The four helpers share this signature: they change the path in place and return whether it
    // had a separator.
    struct Case {
        Step step;
        const char* path;
        bool done;
        const char* after;
    };
    const Case cases[] = {
        {CDispGlobaFun::GetFirstSegment, "钢结构\\梁\\主梁\\L1", true, "钢结构"},
        {CDispGlobaFun::CutFirstSegment, "钢结构\\梁\\主梁\\L1", true, "梁\\主梁\\L1"},
        {CDispGlobaFun::GetLastSegment, "钢结构\\梁\\主梁\\L1", true, "L1"},
        {CDispGlobaFun::CutLastSegment, "钢结构\\梁\\主梁\\L1", true, "钢结构\\梁\\主梁"},
        {CDispGlobaFun::GetLastSegment, "钢柱", false, "钢柱"},
        {CDispGlobaFun::CutFirstSegment, "", false, ""},
        {CDispGlobaFun::CutLastSegment, "钢结构\\", true, "钢结构"},
    };
    for (const Case& c : cases) {
        // A copy for each case, because the step overwrites its argument. Without a separator the
        // text stays as it was; a trailing one counts, so cutting the empty last segment leaves
        // 钢结构.
        CString path = c.path;
        EXPECT_EQ(c.step(path), c.done) << c.path;
        EXPECT_EQ(path, c.after) << c.path;
    }
}

TEST(DispGlobaFunTexts, DigitsCharactersAndListEntries) {
    for (const auto& [text, digits] :
         {std::pair{"", true}, {"0123", true}, {"12.5", false}, {"钢1", false}, {"-1", false}})
        EXPECT_EQ(CDispGlobaFun::IsDigitalString(text), digits) << text;

    CString text = "a,b,,c";
    EXPECT_TRUE(CDispGlobaFun::DeleteCha(text, ','));
    EXPECT_EQ(text, "abc");

    CUIntArray positions;
    // An entry already in the array is kept and the positions found are added after it, so they
    // start at index 1.
    positions.Add(99);
    EXPECT_EQ(CDispGlobaFun::FindChNum('\\', positions, "钢结构\\梁\\L1"), 2);
    ASSERT_EQ(positions.GetSize(), 3);
    EXPECT_EQ(positions[1], 9u);  // after three characters of three bytes each
    // Positions count bytes: 9, plus one for the separator and three for 梁, is 13.
    EXPECT_EQ(positions[2], 13u);

    EXPECT_TRUE(CDispGlobaFun::IsSuitedType("次梁", "主梁,次梁"));
    // An entry has to match whole; 梁 is only a part of both.
    EXPECT_FALSE(CDispGlobaFun::IsSuitedType("梁", "主梁,次梁"));
}

}  // namespace
