// The system options document: which list each calculation reads.
#include <gtest/gtest.h>

#include "PvSysStore/SysOptions.h"
#include "system_folder.h"

namespace {

using SystemOptions = pv::test::SystemFolderTest;

// Numbers 0 and 1 have lists of their own, while the others, negative ones included, fall back to
// a common list.
TEST_F(SystemOptions, EachCalculationFindsItsList) {
    const struct {
        int which;
        const char* key;
        const char* value;
    } cases[] = {
        {0, "AM_SectType", "1"}, {0, "Material", "0"}, {1, "Weight", "1"},
        {2, "BoltNum", "1"},     {5, "BoltNum", "1"},  {-1, "Single", "单值"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.which);
        const COptionsCalInfo* options = CISysOptions::GetCalRuleInfo(c.which);
        ASSERT_NE(options, nullptr);
        CString value;
        EXPECT_TRUE(options->GetAttValue(c.key, value));
        EXPECT_EQ(value, c.value);
    }
    // These compare pointers, so 2 and -7 must yield the very same object, not two equal lists.
    EXPECT_EQ(CISysOptions::GetCalRuleInfo(2), CISysOptions::GetCalRuleInfo(-7));
    EXPECT_NE(CISysOptions::GetCalRuleInfo(0), CISysOptions::GetCalRuleInfo(1));

    CString value = "untouched";
    // AM_SectType is in the list of 0 but not in that of 1, and a key not found leaves the
    // caller's value alone.
    EXPECT_FALSE(CISysOptions::GetCalRuleInfo(1)->GetAttValue("AM_SectType", value));
    EXPECT_EQ(value, "untouched");
}

}  // namespace
