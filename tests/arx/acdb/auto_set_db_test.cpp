/*
 * Checks that a CAutoSetDb makes its database the working one for its own scope and puts the
 * previous one back, whether the scope ends normally or by an exception.
 */
#include "acdb/auto_set_db.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "acdb/database.h"
#include "acdb/host_services.h"

namespace {

TEST(AutoSetDb, TheDatabaseWorksForTheScopeAndTheOneBeforeReturnsOnEveryWayOut) {
    AcDbDatabase first;
    AcDbDatabase second;
    acdbHostApplicationServices()->setWorkingDatabase(&first);
    {
        const CAutoSetDb scope(&second);
        EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), &second);
    }
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), &first);
    try {
        const CAutoSetDb scope(&second);
        throw std::runtime_error("left early");
    } catch (const std::runtime_error&) {}
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), &first);
    // The working database must not go on pointing at first, which is destroyed when this test
    // returns.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
}

}  // namespace
