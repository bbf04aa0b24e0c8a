/*
 * Checks how CIVersionRecord orders version names, and how it uses the 版本记录 items of the open
 * project to tell whether a newer program had it last. The record tests work on whichever project
 * CIProject holds, so each opens or creates one before asking.
 */
#include "PvProjectStore/PvProjectStore.h"
#include "project_fixture.h"

namespace pv::test {
namespace {

using VersionRecordTest = ProjectTest;

TEST(VersionCompare, NumbersCompareByValueAndLongerIsNewer) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"AZ 1.0.10", "AZ 1.0.9", 1}, {"AZ 1.0", "AZ 1.0.1", -1}, {"AZ 1.0.0", "AZ 1.0.0", 0},
        {"AZ 2.0", "AZ 10.0", -1},    {"1-2", "1a", 1},           {"AZ 1.00", "AZ 1.0", 0},
    };
    for (const auto& [a, b, sign] : cases) {
        // Just the sign of the result is compared, so CompareVersion may return any positive or
        // negative number.
        const int result = CIVersionRecord::CompareVersion(a, b);
        EXPECT_EQ((result > 0) - (result < 0), sign) << a << " vs " << b;
    }
}

TEST_F(VersionRecordTest, UpdateRefreshesTheLastItemOfThisVersion) {
    const std::string path = NewProject();
    EXPECT_FALSE(CIVersionRecord::IsNewVersionProj());
    ASSERT_TRUE(CIVersionRecord::UpDateVersionRecord());
    // The second update has to reuse the item of the first; one more item here would break the
    // count of 1 below.
    ASSERT_TRUE(CIVersionRecord::UpDateVersionRecord());
    CStringArray items;
    ASSERT_TRUE(CIProject::GetSubNodeNames("版本记录", items));
    ASSERT_EQ(items.GetSize(), 1);
    EXPECT_EQ(items[0], "AZ 1.0.0");
    EXPECT_FALSE(CIVersionRecord::IsNewVersionProj());
    // The update saved the project.
    EXPECT_NE(ReadFile(path).find("最后打开日期"), std::string::npos);
}

TEST_F(VersionRecordTest, AProjectLastOpenedByANewerProgramIsReported) {
    NewProject();
    const std::string newer = WriteProject(
        "newer",
        "<?xml version=\"1.0\"?><工程数据 classtype=\"1_0\" nodename=\"工程数据\" Version=\"16\">"
        "<r classtype=\"1_21\" nodename=\"版本记录\" nodeindex=\"1\"><i classtype=\"1_22\" nodename=\"AZ 1.0.0\" "
        "nodeindex=\"1\"/><i classtype=\"1_22\" nodename=\"AZ 1.0.10\" nodeindex=\"2\"/></r></工程数据>");
    ASSERT_TRUE(CIProject::Open(newer.c_str()));
    EXPECT_TRUE(CIVersionRecord::IsNewVersionProj());
    // The last item, 1.0.10, is newer than the running 1.0.0. The update adds a third item
    // although 1.0.0 already stands first, since it is the last item that counts; after that the
    // project no longer reports as newer.
    ASSERT_TRUE(CIVersionRecord::UpDateVersionRecord());
    EXPECT_FALSE(CIVersionRecord::IsNewVersionProj());
    CStringArray items;
    ASSERT_TRUE(CIProject::GetSubNodeNames("版本记录", items));
    EXPECT_EQ(items.GetSize(), 3);
}

}  // namespace
}  // namespace pv::test
