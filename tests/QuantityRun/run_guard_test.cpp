// A calculation run broken off as a whole leaves the result file as it was.

#include <gtest/gtest.h>

#include <stdexcept>

#include "MemberModel/FaceUser.h"
#include "QuantityRun/CalGuard.h"
#include "QuantityRun/CalLog.h"
#include "quantity_project_fixture.h"

namespace {

using RunGuardTest = QuantityProjectTest;

TEST_F(RunGuardTest, AFaultOfTheWholeRunDropsTheTreeSoThatTheFileIsReadAgain) {
    ResetCalLog();
    const CString folder = CComData::GetComParPrjDir();
    ASSERT_TRUE(CFaceUser2::LoadFile(folder, true));
    ASSERT_TRUE(CFaceUser::WriteResultFile());
    EXPECT_FALSE(GuardRun([] { throw std::runtime_error("broken half way"); }));
    // The tree in memory may be half changed: it never replaces the file.
    EXPECT_FALSE(CFaceUser::WriteResultFile());
    ASSERT_TRUE(CFaceUser2::LoadFile(folder, true));
    EXPECT_TRUE(CFaceUser::WriteResultFile());
}

}  // namespace
