/*
 * Checks how a floor selection is expanded, how storey heights stack into levels, and how a height
 * or a member's extent is turned into one floor. Apart from the selection parser, the tests start
 * from a new project. Lookups by height answer from a floor cache that lives outside the fixture,
 * so floors are stored, then cached, then looked up, and the cache is released at the end.
 * Material and bolt defaults are checked last, against the project folder set in CComData.
 */
#include <filesystem>

#include "PvProjectStore/PvProjectStore.h"
#include "ShareFacts/ComData.h"
#include "project_fixture.h"

namespace pv::test {
namespace {

using FloorDataTest = ProjectTest;

// Writes and caches floors of the given names and levels: floor "0" 1500 high, the others 3600.
void CacheFloors(std::initializer_list<std::pair<const char*, double>> levels) {
    FloorInfoArray floors;
    for (const auto& [name, level] : levels) {
        auto* floor = new FloorItemInfo;
        floor->m_strName = name;
        // The name is a plain char pointer, so it is wrapped in a CString to compare the text; two
        // bare pointers would compare addresses.
        floor->m_dFloorHeight = name == CString("0") ? 1500 : 3600;
        floor->m_dLevel = level;
        floors.Add(floor);
    }
    ASSERT_TRUE(CIFloorData::SetAllFloorInfo(floors));
    ASSERT_TRUE(CIFloorData::CacheAllFloorInfo());
}

TEST(FloorSelection, ExpandsRangesAndListsAndExplainsRefusals) {
    struct Case {
        const char* selection;
        bool ok;
        std::vector<std::string> floors;
        const char* message;
    };
    // A comma joins the two ends of a range, so "1,3" gives 1, 2 and 3 and a third part is
    // refused; slashes list single floors. Names are compared as numbers with a tolerance, which
    // makes 1.00005 a repeat of 1. The full-width comma works as a range comma, while the
    // enumeration comma is read as a decimal point, so "1、5" is the one floor 1.5.
    const Case cases[] = {
        {"1,3", true, {"1", "2", "3"}, ""},
        {"3,1", false, {}, "最小层需在前"},
        {"2,2", false, {}, "2层名重复"},
        {"1/3/5", true, {"1", "3", "5"}, ""},
        {"3/1/5", false, {}, "最小层需在前"},
        {"1/3/1.00005", false, {}, "层1重复"},
        {"1,2,3", false, {}, ""},
        {" 1，3 ", true, {"1", "2", "3"}, ""},
        {"1、5", true, {"1.5"}, ""},
        {"  ", false, {}, ""},
    };
    for (const Case& c : cases) {
        CStringArray floors;
        // Seeded so that an expected empty message proves the call cleared it, on success as well
        // as on a refusal without an explanation.
        CString message = "stale";
        EXPECT_EQ(CIFloorData::ExtractFloor(c.selection, floors, &message), c.ok) << c.selection;
        std::vector<std::string> got;
        for (INT_PTR at = 0; at < floors.GetSize(); ++at) got.push_back(floors[at].str());
        EXPECT_EQ(got, c.floors) << c.selection;
        EXPECT_EQ(message, c.message) << c.selection;
    }
}

// The levels come from the heights, not from the 0 stored with record "2,4": floor 1 starts at 0
// and is 3000 high, so 2 is at 3000, 3 at 3000 + 3600 = 6600 and 4 at 10200. Floor "0" reports 0
// here, and its stored -1500 comes back only from GetBotLevel.
TEST_F(FloorDataTest, LevelsStackStoreyHeightsFromFloorOne) {
    NewProject();
    FloorInfoArray floors;
    for (const auto& [name, height, level] :
         {std::tuple{"0", 1500.0, -1500.0}, {"1", 3000.0, 0.0}, {"2,4", 3600.0, 0.0}}) {
        auto* floor = new FloorItemInfo;
        floor->m_strName = name;
        floor->m_dFloorHeight = height;
        floor->m_dLevel = level;
        floors.Add(floor);
    }
    ASSERT_TRUE(CIFloorData::SetAllFloorInfo(floors));
    FloorInfoStruct info;
    for (const auto& [name, level] : {std::pair{"2", 3000.0}, {"3", 6600.0}, {"4", 10200.0}, {"0", 0.0}}) {
        ASSERT_TRUE(CIFloorData::GetFloorLeves(name, info)) << name;
        EXPECT_EQ(info.m_dLevel, level) << name;
    }
    // Floor "0" is last in the loop, so info still holds its answer.
    EXPECT_EQ(info.m_strRecordName, "0");
    CString record;
    CString floor;
    double level = 0;
    double height = 0;
    ASSERT_TRUE(CIFloorData::GetTopLevel(record, floor, level, height));
    EXPECT_EQ(record, "2,4");
    EXPECT_EQ(floor, "4");
    EXPECT_EQ(level, 10200);
    ASSERT_TRUE(CIFloorData::GetBotLevel(record, floor, level, height));
    EXPECT_EQ(level, -1500);

    // The call allocates both arrays with one entry per floor of the range, and the caller frees
    // them with delete[].
    double* levels = nullptr;
    CString* names = nullptr;
    int count = 0;
    ASSERT_TRUE(CIFloorData::GetFloorLeves("2,4", levels, names, count, height));
    ASSERT_EQ(count, 3);
    EXPECT_EQ(levels[1], 6600);
    EXPECT_EQ(names[2], "4");
    EXPECT_EQ(height, 3600);
    delete[] levels;
    delete[] names;
}

TEST_F(FloorDataTest, FloorByHeightTakesTheFloorAboveAtABoundary) {
    NewProject();  // floors 0 (-1500, 1500 high) and 1 (0, 3600 high)
    ASSERT_TRUE(CIFloorData::CacheAllFloorInfo());
    // The second column is the expected floor. A height 0.005 under level 0 still counts as floor
    // 1, but 0.02 under it does not. Heights outside the building go to the nearest end: -9000 to
    // floor 0, and 3600 or more to floor 1, as no floor lies above it.
    const FloorItemInfo* floor = nullptr;
    // A height within the drawing's rounding under a level lies on it.
    const double cases[][2] = {{-1500, 0}, {0, 1},    {-0.005, 1}, {-0.02, 0},
                               {3599, 1},  {3600, 1}, {-9000, 0},  {99999, 1}};
    for (const auto& [height, expected] : cases) {
        ASSERT_TRUE(CIFloorData::GetFloorInfoByHeight(height, floor)) << height;
        EXPECT_EQ(floor->m_strName, expected == 0 ? "0" : "1") << height;
    }
    CIFloorData::ReleasCacheOfFloorInfo();
    // Without the cache the lookup fails and also nulls the pointer, which still held the floor of
    // the last case.
    EXPECT_FALSE(CIFloorData::GetFloorInfoByHeight(0, floor));
    EXPECT_EQ(floor, nullptr);
}

// A member's floor: the one its solid's foot lies on, unless another floor holds its
// whole centre line while that one does not.
TEST_F(FloorDataTest, AMemberStaysOnTheFloorThatHoldsItsCentreLine) {
    NewProject();
    // A fatal assertion inside the helper only returns from the helper, so this wrapper is what
    // stops the test when the floors were not stored.
    ASSERT_NO_FATAL_FAILURE(CacheFloors({{"0", -1500.0}, {"1", 0.0}, {"2", 3600.0}}));
    struct Case {
        const char* what;
        double foot, lineLow, lineHigh;
        const char* expected;
    };
    const Case cases[] = {
        {"a brace whose tube end dips below floor 1", -46, 0, 3000, "1"},
        {"a beam hung from floor 2's level", 3300, 3450, 3450, "1"},
        {"a beam whose line lies on floor 2's level", 3300, 3600, 3600, "1"},
        {"a ground beam under floor 1's level", -300, 0, 0, "0"},
        {"a column through floors 1 and 2", 0, 0, 7200, "1"},
        {"a brace of floor 2 dipping into floor 1", 3550, 3600, 6000, "2"},
        {"a rafter above the top floor", 7000, 7200, 9000, "2"},
        {"an arch standing a rounding's hair under floor 1's level", -1e-9, -1e-10, 3000, "1"},
        {"an arch whose section dips under floor 1, its crown up", -26, 0, 2738.5, "1"},
        {"a beam whose line lies a rounding's hair over floor 2's level", 3300, 3600.005, 3600.005, "1"},
    };
    for (const Case& c : cases) {
        const FloorItemInfo* floor = nullptr;
        ASSERT_TRUE(CIFloorData::GetFloorInfoByHeight(c.foot, floor)) << c.what;
        // The foot's floor goes in and may be replaced. The brace with its foot at -46 starts on
        // floor 0, but its line from 0 to 3000 fits floor 1, so it moves there. A line at 3600
        // still fits floor 1, whose upper end counts as inside, so that beam stays.
        CIFloorData::PreferFloorHolding(c.lineLow, c.lineHigh, floor);
        ASSERT_NE(floor, nullptr) << c.what;
        EXPECT_EQ(floor->m_strName, c.expected) << c.what;
    }
    CIFloorData::ReleasCacheOfFloorInfo();
}

// A member no one floor holds is filed under the floor of its foot (the lowest point of
// the line it is drawn along); an object without a centre line under its solid's.
TEST_F(FloorDataTest, AMemberCrossingALevelIsFiledUnderTheFloorOfItsFoot) {
    NewProject();
    ASSERT_NO_FATAL_FAILURE(CacheFloors({{"0", -1500.0}, {"1", 0.0}, {"2", 3600.0}, {"3", 7200.0}}));
    struct Case {
        const char* what;
        double solidLow, lineLow, lineHigh, foot;
        const char* expected;
    };
    // The last value before the expected floor is the foot the callback reports. The first column
    // leans from 3600 to 7500, past floor 2's top at 7200, so no floor holds it and its foot picks
    // floor 2, though its solid starts at 3546 on floor 1. The last beam shows that holding comes
    // first: its foot at 3600 would give floor 2, but floor 1 holds its line at 3450.
    const Case cases[] = {
        {"a column leaning from 3600 into floor 3", 3546, 3600, 7500, 3600, "2"},
        {"a column leaning from level 0 into floor 2", -54, 0, 3900, 0, "1"},
        {"an arch of 170 degrees standing on 3600", 3574, 3587, 6189, 3600, "2"},
        {"an arch of 170 degrees standing on level 0", -26, -13, 2589, 0, "1"},
        {"an arch standing a rounding's hair under 3600", 3574, 3587, 6189, 3599.995, "2"},
        {"a sag hung from 3600, its ends over the level", 700, 850, 3613, 861, "1"},
        {"a column whose foot is stretched down to 3000", 3000, 3000, 7500, 3000, "1"},
        {"a column through floors 2 and 3", 3600, 3600, 10800, 3600, "2"},
        {"a beam hung from 3600 by its top, held by floor 1", 3300, 3450, 3450, 3600, "1"},
    };
    for (const Case& c : cases) {
        CIFloorData::MemberLine line{c.lineLow, c.lineHigh, [&c](double& foot) {
                                         foot = c.foot;
                                         return true;
                                     }};
        const FloorItemInfo* floor = CIFloorData::FiledFloor(c.solidLow, &line);
        ASSERT_NE(floor, nullptr) << c.what;
        EXPECT_EQ(floor->m_strName, c.expected) << c.what;
    }
    // Without a centre line (a node, a plate) or without a foot: the solid's lowest point.
    const FloorItemInfo* node = CIFloorData::FiledFloor(3546, nullptr);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->m_strName, "1");
    // The line starts at 3600, on floor 2, so the answer "1" can only come from the solid's 3546.
    CIFloorData::MemberLine footless{3600, 7500, [](double&) { return false; }};
    const FloorItemInfo* unread = CIFloorData::FiledFloor(3546, &footless);
    ASSERT_NE(unread, nullptr);
    EXPECT_EQ(unread->m_strName, "1");
    CIFloorData::ReleasCacheOfFloorInfo();
}

TEST_F(FloorDataTest, MaterialDefaultsComeFromTheProjectsIniFile) {
    NewProject();
    CString material;
    ASSERT_TRUE(CIFloorData::GetGJCZInfo("主梁", material));
    EXPECT_EQ(material, "Q235");
    CStringArray all;
    ASSERT_TRUE(CIFloorData::GetAllGJCZInfo(all));
    EXPECT_EQ(all.GetSize(), 80);
    EXPECT_EQ(all[78], "其它");
    EXPECT_TRUE(std::filesystem::exists(folder_ + "/czsz.ini"));
    CString type;
    CString grade;
    CIFloorData::GetGJDJInfo(type, grade);
    EXPECT_EQ(type, "扭剪型高强度螺栓");
    EXPECT_EQ(grade, "10.9级");

    // With no project folder nothing is created at the root of the file system.
    CComData::SetComParPrjDir("");
    // The list is still delivered without a folder. An empty folder name joined with "/czsz.ini"
    // would point at the root, hence the path checked next.
    ASSERT_TRUE(CIFloorData::GetAllGJCZInfo(all));
    EXPECT_FALSE(std::filesystem::exists("/czsz.ini"));
    // The folder is shared static state, so it is put back before the test ends.
    CComData::SetComParPrjDir(folder_.c_str());
}

}  // namespace
}  // namespace pv::test
