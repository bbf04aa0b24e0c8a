// Rename and rate-copy lists of component kinds.
#include <gtest/gtest.h>

#include "PvSysStore/ReName.h"
#include "system_folder.h"
#include "test_texts.h"

namespace {

using pv::test::TextList;
using pv::test::Texts;

using RenameLists = pv::test::SystemFolderTest;

TEST_F(RenameLists, ListsSplitAtCommasWithoutEmptyEntries) {
    CStringArray paths;
    EXPECT_TRUE(CIReName::GetUpDetail("钢结构\\梁\\主梁", paths));
    EXPECT_EQ(Texts(paths), (TextList{"钢结构\\梁\\次梁", "钢结构\\柱\\钢柱"}));

    // "\," is a comma inside a name.
    EXPECT_TRUE(CIReName::GetDECopyDetail("钢结构\\梁\\主梁", paths));
    EXPECT_EQ(Texts(paths), (TextList{"钢结构\\梁\\A,B", "钢结构\\支撑\\支撑"}));
}

TEST_F(RenameLists, KindsWithoutAListOrAnEntry) {
    CStringArray paths;
    paths.Add("stale");
    EXPECT_TRUE(CIReName::GetUpDetail("钢结构\\梁\\次梁", paths));
    EXPECT_TRUE(paths.IsEmpty());
    paths.Add("stale");
    EXPECT_FALSE(CIReName::GetDECopyDetail("钢结构\\梁\\次梁", paths));
    EXPECT_TRUE(paths.IsEmpty());

    // No entry, or an entry of another class: the array stays as it was.
    paths.Add("kept");
    EXPECT_FALSE(CIReName::GetUpDetail("钢结构\\梁\\无此构件", paths));
    EXPECT_FALSE(CIReName::GetUpDetail("钢结构\\柱", paths));
    EXPECT_EQ(Texts(paths), TextList{"kept"});
}

}  // namespace
