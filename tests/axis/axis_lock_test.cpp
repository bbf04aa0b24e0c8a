/*
 * Switches the axis layer's lock through the C++ functions and through the LockAxis export of a
 * loaded module, reading the state back with CLayerFun::IsLockAxis. Both tests act on the host's
 * working database, which the fixture points at a fresh one.
 */
#include "axis/AxisLock.h"

#include <gtest/gtest.h>

#include "PvToolbox/LayerView.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "win32/module.h"

namespace {

class AxisLockTest : public ::testing::Test {
protected:
    void SetUp() override { acdbHostApplicationServices()->setWorkingDatabase(&db_); }
    // The host lets go of db_ here, before the fixture's members are destroyed.
    void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
    static void AddAxisLayer() { ASSERT_EQ(CPVLayer::GetLayer(CString("PV_轴线")), CString("PV_轴线")); }

    AcDbDatabase db_;
};

TEST_F(AxisLockTest, TheLayerIsLockedAndUnlocked) {
    EXPECT_FALSE(pv::axis::ToggleAxisLock());  // no grid: nothing to lock
    AddAxisLayer();
    // Ends unlocked, so the toggle after the loop has to lock.
    for (const bool locked : {true, false}) {
        ASSERT_TRUE(pv::axis::SetAxisLocked(locked));
        EXPECT_EQ(CLayerFun::IsLockAxis(), locked);
    }
    ASSERT_TRUE(pv::axis::ToggleAxisLock());
    EXPECT_TRUE(CLayerFun::IsLockAxis());
}

TEST_F(AxisLockTest, TheModulesExportSwitchesTheLock) {
    AddAxisLayer();
    // The export takes no arguments and returns nothing, so its effect shows only in the layer's
    // state.
    HMODULE module = LoadLibraryA(PV_AXIS_MODULE);
    ASSERT_NE(module, nullptr) << pv::module::LastLoadError();
    const auto lockAxis = reinterpret_cast<void (*)()>(GetProcAddress(module, "LockAxis"));
    ASSERT_NE(lockAxis, nullptr);
    lockAxis();
    EXPECT_TRUE(CLayerFun::IsLockAxis());
    lockAxis();
    EXPECT_FALSE(CLayerFun::IsLockAxis());
    FreeLibrary(module);
}

}  // namespace
