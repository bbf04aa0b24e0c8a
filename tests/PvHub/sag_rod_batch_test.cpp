// A purlin batch handed to the insertion-point bar: each bay keeps its own angle and
// direction, rods pair purlins of one bay only, and a rod item without section is told
// once for the whole batch.
#include <gtest/gtest.h>

#include <memory>

#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvHub/InsertPtDlg.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "purlins/sag_rod_batch.h"
#include "hub_fixture.h"
#include "mfc/window_system.h"
#include "placement/member_creation.h"
#include "purlins/purlin_bar_settings.h"

namespace {

using pvhub::MemberRun;
using pvhub::SagRodBatch;
using pvhub::SagRodFace;

constexpr const char* kPurlin = "钢结构\\杆件\\檩条\\LT-1";

class SagRodBatchTest : public pv::test::HubProjectTest {
protected:
    void SetUp() override {
        HubProjectTest::SetUp();
        acdbHostApplicationServices()->setWorkingDatabase(db_.get());
        ASSERT_TRUE(acrxDynamicLinker->loadModule(PV_ENTITIES_MODULE, false));
        pvhub::PurlinBarSettings& roof = pvhub::RoofPurlinSettings();
        roof = {};
        roof.spacing = "1400*8";
        roof.straightItem = "LAT-1";
        roof.diagonalItem = "XLT-1";
        roof.sleeveItem = "CG-1";
    }
    void TearDown() override {
        pv::ui::DestroyAllWindows();
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db_.reset();
        EXPECT_TRUE(acrxDynamicLinker->unloadModule(PV_ENTITIES_MODULE, false));
        InsPtSettingList::RemoveAll();
        pvhub::RoofPurlinSettings() = {};
        HubProjectTest::TearDown();
    }
    // A bay of three level purlins 1400 apart from y0 on, laid at that angle.
    static MemberRun Bay(double y0, double angle) {
        MemberRun bay;
        for (int i = 0; i < 3; ++i) {
            const double y = y0 + 1400.0 * i;
            const AcDbLine path(AcGePoint3d(0, y, 0), AcGePoint3d(6000, y, 0));
            const AcDbObjectId id = pvhub::CreateMember(kPurlin, 304, std::make_unique<ObjXBLIPos>(),
                                                        pvhub::InsertionValues{7, 0, 0, angle}, {&path});
            bay.Add(id, angle, false);
        }
        return bay;
    }
    static double AngleOf(const AcDbObjectId& id) {
        PvProfiledBar* bar = nullptr;
        if (acdbOpenObject(bar, id, AcDb::kForRead) != Acad::eOk) return 1e9;
        short number = 0;
        double x = 0, y = 0, angle = 0;
        bar->GetInsPtInfo(number, x, y, angle);
        bar->close();
        return angle;
    }

    std::unique_ptr<AcDbDatabase> db_ = std::make_unique<AcDbDatabase>();
};

TEST_F(SagRodBatchTest, EachBayKeepsItsAngleAndItsRodsStayWithinIt) {
    SagRodBatch batch(SagRodFace::kRoof);
    batch.runs = {Bay(0, -5), Bay(10000, -12)};
    pvhub::SagRodLayoutScope layout("lbwl", batch);
    CInsertPtDlg bar(CString("lbwl"), nullptr);
    ASSERT_TRUE(bar.CreateNearFrame());
    batch.HandTo(bar, 7);

    double shown = 0;
    bar.GetAngle(shown);
    EXPECT_DOUBLE_EQ(shown, -12) << "the bay laid last shows";
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(AngleOf(batch.runs[i / 3].members[i % 3]), i < 3 ? -5 : -12) << i;
    // Per bay of three: two straight rods, ridge and eave diagonals, two sleeves; no rod
    // across the gap between the bays.
    EXPECT_EQ(bar.GetLaidObjects().length(), 16);

    // A new angle turns every purlin by the same amount.
    bar.ApplyToBars(kAngleEdited, -2);
    EXPECT_DOUBLE_EQ(AngleOf(batch.runs[0].members[0]), 5);
    EXPECT_DOUBLE_EQ(AngleOf(batch.runs[1].members[2]), -2);
}

TEST_F(SagRodBatchTest, ARodItemWithoutSectionIsToldOnceAndItsRodsAreNotLaid) {
    pvhub::RoofPurlinSettings().sleeveItem = "无此构件";
    SagRodBatch batch(SagRodFace::kRoof);
    batch.runs = {Bay(0, 0)};
    pvhub::SagRodLayoutScope layout("lbwl", batch);
    CInsertPtDlg bar(CString("lbwl"), nullptr);
    ASSERT_TRUE(bar.CreateNearFrame());
    AcCommandLineTranscript::instance().clear();
    batch.HandTo(bar, 7);  // lays the rods once for every value the bar applies
    bar.ApplyToBars(kXOffsetEdited, 10);

    const std::string said = AcCommandLineTranscript::instance().take();
    const std::string told = "钢结构\\杆件\\撑杆\\无此构件: 截面规格号不存在，未布置拉条";
    EXPECT_NE(said.find(told), std::string::npos) << said;
    EXPECT_EQ(said.find(told), said.rfind(told)) << said;
    EXPECT_EQ(bar.GetLaidObjects().length(), 6) << "straight and diagonal rods only";
}

}  // namespace
