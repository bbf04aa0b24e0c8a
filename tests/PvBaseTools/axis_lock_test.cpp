/*
 * Checks that a scoped lock locks the axis grid while it lives and restores the earlier state when
 * it ends. The fixture puts the axis module where the lock looks for it, under sys16 of the system
 * folder, and makes an empty drawing the working database. The test then runs the lock without a
 * grid, with an unlocked grid and with a locked one.
 */
#include "PvBaseTools/AxisLock.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "PvToolbox/LayerView.h"
#include "ShareFacts/ComData.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acrx/acut.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A drawing with the axis layer, and a system folder whose sys16 holds the axis module.
class AxisLockScope : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir.path() / "sys16");
        fs::create_symlink(PV_AXIS_MODULE, dir.path() / "sys16" / "Axis.arx");
        CComData::SetComParSysDir(dir.path().string().c_str());
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        AcCommandLineTranscript::instance().clear();
    }
    // The working database is a member of the fixture, so the host's pointer is cleared before the
    // member is destroyed.
    void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
    static void AddAxisLayer() { ASSERT_EQ(CPVLayer::GetLayer(CString("PV_轴线")), CString("PV_轴线")); }

    pv::test::TempDir dir;
    AcDbDatabase db;
};

TEST_F(AxisLockScope, LocksTheGridThroughTheModuleAndGivesBackWhatItFound) {
    {
        const CCheckAxisLock lock;  // no grid: nothing to lock
        EXPECT_FALSE(CLayerFun::IsLockAxis());
    }
    AddAxisLayer();
    for (const bool lockedBefore : {false, true}) {
        if (CLayerFun::IsLockAxis() != lockedBefore) {
            // The module's function toggles the lock, so it is called only when the current state
            // differs from the one wanted.
            ASSERT_TRUE(pvtools::BindAxisLock().Call());
        }
        {
            const CCheckAxisLock lock;
            EXPECT_TRUE(CLayerFun::IsLockAxis());
        }
        // A grid that was already locked must stay locked, so the destructor may not simply
        // unlock.
        EXPECT_EQ(CLayerFun::IsLockAxis(), lockedBefore);
    }
    // Loading the module and toggling the lock must print nothing on the command line.
    EXPECT_EQ(AcCommandLineTranscript::instance().text(), "");
}

}  // namespace
