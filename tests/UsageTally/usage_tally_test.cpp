/*
 * Checks that a UsageTally object adds a call and its lifetime to a shared tally under its label
 * when it is destroyed.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "UsageTally/UsageTally.h"

namespace {

TEST(UsageTallyTest, ScopesRecordTheirLabelCallsAndTime) {
    // The tally is shared, so entries left by other code would upset the count of two labels
    // below.
    UsageTally::Reset();
    const std::string label = "6.2\t本地化\tCPointPlace::LocalizeSelf";
    for (int i = 0; i < 3; ++i) {
        const UsageTally scope(label);
    }
    {
        const UsageTally other("5.1\t判断与平面位置\tPvSteelData::IsPlaneNearby");
        // The scope is still open here; its entry appears when the block ends.
        EXPECT_TRUE(UsageTally::Snapshot().count("5.1\t判断与平面位置\tPvSteelData::IsPlaneNearby") == 0);
    }
    const auto tally = UsageTally::Snapshot();
    ASSERT_EQ(tally.size(), 2u);
    EXPECT_EQ(tally.at(label).calls, 3);
    EXPECT_GE(tally.at(label).seconds, 0.0);

    std::ostringstream summary;
    UsageTally::WriteSummary(summary);
    EXPECT_NE(summary.str().find(label + "\t3\t"), std::string::npos);
    UsageTally::Reset();
    EXPECT_TRUE(UsageTally::Snapshot().empty());
}

}  // namespace
