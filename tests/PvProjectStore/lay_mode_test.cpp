/*
 * Checks how a laying mode's level is parsed from text, looked up per floor and combined with the
 * mode's name, and how the groups of modes follow changes to the floors. The fixture tests work on
 * a new project, and each step builds on the groups the earlier ones left.
 */
#include "PvProjectStore/PvProjectStore.h"
#include "project_fixture.h"

namespace pv::test {
namespace {

using LayModeTest = ProjectTest;

TEST(LayModeLevel, AcceptsOnlyStrictDecimalNumbers) {
    const std::pair<const char*, double> accepted[] = {
        {"3000", 3000}, {"-300", -300}, {"+1.5", 1.5}, {"0.5", 0.5}, {"007", 7}};
    for (const auto& [text, value] : accepted) {
        double level = -1;
        EXPECT_TRUE(CILayMode::JudgeLevel(level, text)) << text;
        EXPECT_EQ(level, value) << text;
    }
    // Digits are needed on both sides of the point and at most one sign in front. A leading zero
    // passes in a whole number such as 007 but not in 05.5.
    for (const char* text : {"", ".5", "5.", "1.2.3", "05.5", "3a", "-", "5-", "--5", "+-5", "-+5"}) {
        // A refused text must leave the caller's level untouched.
        double level = 42;
        EXPECT_FALSE(CILayMode::JudgeLevel(level, text)) << text;
        EXPECT_EQ(level, 42) << text;
    }
}

TEST_F(LayModeTest, LevelsNamesAndGroupsFollowTheFloors) {
    NewProject();  // floor "1" is 3600 high; its group holds WC (0) and CC (取层高)
    // Mode names match whatever their case, and CC resolves to the floor's own storey height.
    EXPECT_EQ(CILayMode::GetLevelByLayMode("1", "cc"), "3600");
    double level = 0;
    ASSERT_TRUE(CILayMode::GetLevelbyLayMode(level, "CC"));  // current floor "1"
    EXPECT_EQ(level, 3600);
    EXPECT_EQ(CILayMode::ConstructName("WS", "1"), "WS(2500)");
    EXPECT_EQ(CILayMode::SeparateName("WS(2500)"), "WS");
    EXPECT_EQ(CILayMode::GetLevelByLayMode("1", "none"), "");

    CStringArray names;
    names.Add("kept");
    ASSERT_TRUE(CILayMode::GetLayModeName("1", names));
    // Names are appended: the one already there plus the group's four.
    EXPECT_EQ(names.GetSize(), 5);
    EXPECT_EQ(names[0], "kept");

    // A new floor index gets a clone of group "2"; the same index again only renames.
    ASSERT_TRUE(CILayMode::RefreshByFloor("5", "9"));
    EXPECT_EQ(CILayMode::GetLevelByLayMode("5", "WS"), "2500");
    EXPECT_EQ(CILayMode::GetLevelByLayMode("5", "CC"), "");  // floor "5" has no storey height
    ASSERT_TRUE(CILayMode::RefreshByFloor("6", "9"));
    CStringArray groups;
    ASSERT_TRUE(CIProject::GetSubNodeNames("敷设方式", groups));
    // Still three groups, so the second call renamed "5" to "6" instead of adding a fourth.
    EXPECT_EQ(groups.GetSize(), 3);
    EXPECT_EQ(groups[2], "6");

    const LayModeInfoArray none;
    // Storing no modes empties the group but keeps it, so reading it succeeds, unlike reading an
    // unknown group.
    ASSERT_TRUE(CILayMode::SetLayModeInfo("6", none));
    LayModeInfoArray infos;
    ASSERT_TRUE(CILayMode::GetLayModeInfo("6", infos));
    EXPECT_TRUE(infos.IsEmpty());
    EXPECT_FALSE(CILayMode::GetLayModeInfo("nowhere", infos));
}

}  // namespace
}  // namespace pv::test
