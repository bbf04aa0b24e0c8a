// The test every edit of a member asks before the member keeps its change (the members'
// place check): a member renamed onto an equal one, set off its path beyond the model's
// bound, or set past its arc's centre is refused, as placement refuses to make it; and
// the insertion-point bar's members take a change together or not at all.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "PvAttribStore/InterItem.h"
#include "PvEntities/ObjectPos.h"
#include "PvEntities/ProfiledBar.h"
#include "PvHub/InsertPtDlg.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "aced/place_check.h"
#include "acrx/acut.h"
#include "acrx/dynamic_linker.h"
#include "hub_fixture.h"
#include "placement/member_creation.h"

namespace {

constexpr const char* kGL1 = "钢结构\\梁\\主梁\\GL-1";
constexpr const char* kCL1 = "钢结构\\梁\\次梁\\CL-1";

class MemberPlaceCheckTest : public pv::test::HubProjectTest {
protected:
    void SetUp() override {
        HubProjectTest::SetUp();
        acdbHostApplicationServices()->setWorkingDatabase(db_.get());
        ASSERT_TRUE(acrxDynamicLinker->loadModule(PV_ENTITIES_MODULE, false));
        ASSERT_TRUE(acrxDynamicLinker->loadModule(PV_HUB_MODULE, false));
        bar_ = std::make_unique<CInsertPtDlg>(CString("xbgj"), nullptr);
    }
    void TearDown() override {
        bar_.reset();
        EXPECT_TRUE(acrxDynamicLinker->unloadModule(PV_HUB_MODULE, false));
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        db_.reset();
        EXPECT_TRUE(acrxDynamicLinker->unloadModule(PV_ENTITIES_MODULE, false));
        InsPtSettingList::RemoveAll();
        HubProjectTest::TearDown();
    }

    AcDbObjectId Make(const char* attName, const AcDbCurve& path) {
        return pvhub::CreateMember(attName, CInterItem::GetKindFromAttName(attName), std::make_unique<ObjXBLIPos>(),
                                   *bar_, pvhub::MemberPath{&path, nullptr});
    }

    static double YOffsetOf(const AcDbObjectId& id) {
        PvProfiledBar* bar = nullptr;
        if (acdbOpenObject(bar, id, AcDb::kForRead) != Acad::eOk) return NAN;
        short index = 0;
        double x = 0, y = 0, angle = 0;
        bar->GetInsPtInfo(index, x, y, angle);
        bar->close();
        return y;
    }

    std::unique_ptr<AcDbDatabase> db_ = std::make_unique<AcDbDatabase>();
    std::unique_ptr<CInsertPtDlg> bar_;
};

// Each change is made on the member open for write and asked before it is closed, as the
// edits do; the member is then put back as it was opened.
TEST_F(MemberPlaceCheckTest, AChangePlacementWouldRefuseIsRefusedSayingWhy) {
    const AcDbLine path(AcGePoint3d(0, 0, 3300), AcGePoint3d(6000, 0, 3300));
    // A quarter circle of radius 3000 starting at 6000,20000: its centre lies 3000 along
    // the section's x axis there.
    const AcDbArc arc(AcGePoint3d(3000, 20000, 3300), 3000, 0, M_PI / 2);
    ASSERT_FALSE(Make(kGL1, path).isNull());
    const AcDbObjectId secondary = Make(kCL1, path);
    const AcDbObjectId curved = Make(kGL1, arc);
    ASSERT_FALSE(secondary.isNull());
    ASSERT_FALSE(curved.isNull());
    const auto rename = [](const char* attName) {
        return [attName](PvProfiledBar& bar) {
            bar.SetAttName(attName);
            bar.SetKind(CInterItem::GetKindFromAttName(attName));
        };
    };
    const auto offsets = [](double x, double y) {
        return [x, y](PvProfiledBar& bar) { bar.SetInsPtInfo(8, x, y, 0); };
    };
    struct Case {
        const char* what;
        AcDbObjectId member;
        std::function<void(PvProfiledBar&)> change;
        Acad::ErrorStatus answer;
        const char* told;
    } cases[] = {
        {"renamed onto the main beam on its path", secondary, rename(kGL1), Acad::eDuplicateKey,
         "修改后梁与图中已有的构件相同，不能修改"},
        {"renamed to its own name", secondary, rename(kCL1), Acad::eOk, ""},
        {"set 999 999 above its path", secondary, offsets(0, 999999), Acad::eOutOfRange, "超出±1000000mm，不能修改"},
        {"set 990 000 above its path", secondary, offsets(0, 990000), Acad::eOk, ""},
        {"set past its arc's centre", curved, offsets(3500, 0), Acad::eDegenerateGeometry,
         "修改后梁的截面不能沿其弧线生成实体，不能修改"},
        {"set toward its arc's centre, short of it", curved, offsets(1000, 0), Acad::eOk, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PvProfiledBar* member = nullptr;
        ASSERT_EQ(acdbOpenObject(member, c.member, AcDb::kForWrite), Acad::eOk);
        c.change(*member);
        AcCommandLineTranscript::instance().clear();
        EXPECT_EQ(aced::checkPlace(member), c.answer);
        const std::string told = AcCommandLineTranscript::instance().take();
        member->cancel();
        if (*c.told == '\0')
            EXPECT_EQ(told, "");
        else
            EXPECT_NE(told.find(c.told), std::string::npos) << told;
    }
}

// A value one member of the bar's batch refuses reaches none of them.
TEST_F(MemberPlaceCheckTest, TheBarsMembersTakeAChangeTogetherOrNotAtAll) {
    const AcDbObjectId low = Make(kGL1, AcDbLine(AcGePoint3d(0, 0, 3300), AcGePoint3d(6000, 0, 3300)));
    const AcDbObjectId high = Make(kGL1, AcDbLine(AcGePoint3d(0, 0, 13300), AcGePoint3d(6000, 0, 13300)));
    AcDbObjectIdArray batch;
    batch.append(low);
    batch.append(high);
    bar_->AttachBars(batch);
    EXPECT_FALSE(bar_->ApplyToBars(kYOffsetEdited, 990000)) << "the higher beam's section 1 003 300 up";
    EXPECT_EQ(YOffsetOf(low), 0);
    EXPECT_EQ(YOffsetOf(high), 0);
    EXPECT_TRUE(bar_->ApplyToBars(kYOffsetEdited, 980000));
    EXPECT_EQ(YOffsetOf(low), 980000);
    EXPECT_EQ(YOffsetOf(high), 980000);
}

}  // namespace
