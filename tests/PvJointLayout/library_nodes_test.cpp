// The node definitions the system folder ships, placed on a small frame of H bars
// through the node attributes of the shipped attribute store.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "../PvEntities/bar_fixture.h"
#include "PvAttribStore/AttData.h"
#include "PvAttribStore/InterItem.h"
#include "PvDetailData/EquipmentData.h"
#include "PvEntities/NodeLocalize.h"
#include "PvEntities/GeCut.h"
#include "PvEntities/NodeParts.h"
#include "PvJointLayout/BarMember.h"
#include "PvJointLayout/NodeTypePlace.h"
#include "match_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr char kBeamColumn[] = "钢结构\\框架节点\\梁柱节点\\JD-1";
constexpr char kBeamBeam[] = "钢结构\\框架节点\\梁梁节点\\LJD-1";
constexpr char kColumnBase[] = "钢结构\\框架节点\\柱脚节点\\ZJ-1";

// Copies of the shipped attribute store and equipment library, opened.
class LibraryNodes : public BarFixture {
protected:
    void SetUp() override {
        BarFixture::SetUp();
        const fs::path folder(project_.path());
        const fs::path source(PV_SYSDATA_SOURCE);
        fs::copy_file(source / "PvAttribStore.xml", folder / "PvAttribStore.xml");
        fs::copy_file(source / "equipment" / "PvSteelEquipment.equ", folder / "PvSteelEquipment.equ");
        ASSERT_TRUE(CIAttDataFile::Open((folder / "PvAttribStore.xml").c_str()));
        ASSERT_TRUE(CIEquipmentData::Open((folder / "PvSteelEquipment.equ").c_str()));
        jointtest::CommandLine();
    }

    std::unique_ptr<PvProfiledBar> Member(Object::Kind kind, const AcGePoint3d& from, const AcGePoint3d& to) const {
        auto bar = NewBar(from, to);
        bar->SetKind(kind);
        return bar;
    }

    // The record of the node placed by the attribute on the members, in the order given.
    std::unique_ptr<CNodeLocalize> Place(const char* attName, const std::vector<const PvProfiledBar*>& bars) {
        placer_ = CNodeTypePlace::CreateNodeTypePlace(attName);
        if (!placer_)
            return nullptr;
        members_.clear();
        for (const PvProfiledBar* bar : bars)
            members_.push_back(std::make_unique<CBarMember>(bar));
        CMemberOrdering ordering;
        for (const auto& member : members_)
            ordering.push_back(member.get());
        varItems_.setLogicalLength(0);
        CInterItem::GetVarItemDescArray(attName, varItems_);
        if (!placer_->ResolveOnMembers(ordering, varItems_))
            return nullptr;
        placer_->AfterPlace();
        return placer_->MakeRecord(varItems_);
    }

    std::unique_ptr<CNodeTypePlace> placer_;
    std::vector<std::unique_ptr<CBarMember>> members_;
    AcArray<CVarItemDesc*> varItems_;
};

void ExpectNear(const AcGePoint3d& actual, const AcGePoint3d& expected) {
    EXPECT_LT(actual.distanceTo(expected), 1e-6) << actual.x << "," << actual.y << "," << actual.z;
}

// The one cut of one plane of a record, as a point on it and its normal.
void ExpectOneCut(const CCutHolder& holder, const AcGePoint3d& on, const AcGeVector3d& normal) {
    ASSERT_EQ(holder.GetCutNum(), 1);
    CGeCut* cut = nullptr;
    ASSERT_TRUE(holder.GetCut(0, cut));
    ASSERT_EQ(cut->GetPlaneNum(), 1);
    const AcGePlane& plane = cut->GetPlanes()[0];
    EXPECT_NEAR(plane.signedDistanceTo(on), 0, 1e-6);
    EXPECT_TRUE(plane.normal().isEqualTo(normal)) << plane.normal().x << "," << plane.normal().y << ","
                                                  << plane.normal().z;
}

// The frame of HN400*200 bars (H 400, B 200, Tw 8, Tf 13): a column up the Z axis,
// its flanges facing Y; a main beam 3000 up, along Y from the column; a secondary
// beam along X from the main beam's middle.
class FrameNodes : public LibraryNodes {
protected:
    void SetUp() override {
        LibraryNodes::SetUp();
        column_ = Member(Object::kSteelColumn, {0, 0, 0}, {0, 0, 3600});
        mainBeam_ = Member(Object::kSteelMainBeam, {0, 0, 3000}, {0, 6000, 3000});
        secondaryBeam_ = Member(Object::kSteelSecondaryBeam, {0, 3000, 3000}, {4000, 3000, 3000});
    }
    std::unique_ptr<PvProfiledBar> column_, mainBeam_, secondaryBeam_;
};

TEST_F(FrameNodes, BeamBoltedToAColumnFlangeThroughAnEndPlate) {
    const auto record = Place(kBeamColumn, {mainBeam_.get(), column_.get()});
    ASSERT_TRUE(record) << jointtest::CommandLine();
    ExpectNear(placer_->Matcher().GetNodePoint(), {0, 0, 3000});
    ASSERT_EQ(record->GetMemberNum(), 2);
    EXPECT_EQ(record->GetMember(0)->GetRealConnectSide(), 6);  // the flange facing +Y
    EXPECT_EQ(record->GetMember(0)->GetCutNum(), 0);
    EXPECT_EQ(record->GetMember(1)->GetDirectFlag(), 0);
    // The beam ends at the plate's outer face, 20 off the flange.
    ExpectOneCut(*record->GetMember(1), {0, 220, 3000}, {0, 1, 0});

    ASSERT_EQ(record->GetPlateNum(), 1);
    const PvSteelPlate* plate = record->GetPlate(0)->GetRealPlate();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->GetLen(), 500);  // the beam's depth and 100
    EXPECT_EQ(plate->GetWidth(), 220);
    EXPECT_EQ(plate->GetThick(), 20);
    EXPECT_EQ(plate->GetMatName(), "Q235");
    ExpectNear(plate->GetCenterPoint(), {0, 210, 3000});

    // Ten M20 in two rows 132 apart, 103 apart along the plate, through plate and flange.
    ASSERT_EQ(record->GetBoltGroupNum(), 1);
    const PvBoltGroup* bolts = record->GetBoltGroup(0)->GetRealBoltGroup();
    ASSERT_NE(bolts, nullptr);
    EXPECT_EQ(bolts->GetDiam(), 20);
    EXPECT_EQ(bolts->GetStrLen(), "自动计算");
    ASSERT_EQ(bolts->GetBoltNum(), 10);
    for (int i = 0; i < 10; ++i) {
        const double x = i < 5 ? 66 : -66, z = 3206 - 103 * (i % 5);
        ExpectNear(bolts->GetBoltDef(i).start, {x, 220, z});
        ExpectNear(bolts->GetBoltDef(i).end, {x, 187, z});
    }
    // The beam picked first fits the column's role in no way.
    EXPECT_EQ(jointtest::CommandLine(), "选中构件无法一一对应\n");
}

TEST_F(FrameNodes, EndPlateOnlyOnAFlange) {
    // A beam that meets the column's web fits no side the definition allows.
    const auto onWeb = Member(Object::kSteelMainBeam, {0, 0, 3000}, {6000, 0, 3000});
    EXPECT_FALSE(Place(kBeamColumn, {column_.get(), onWeb.get()}));
    EXPECT_NE(jointtest::CommandLine().find("不符合位置条件\n"), std::string::npos);
}

TEST_F(FrameNodes, SecondaryBeamOnAShearPlate) {
    const auto record = Place(kBeamBeam, {secondaryBeam_.get(), mainBeam_.get()});
    ASSERT_TRUE(record) << jointtest::CommandLine();
    ExpectNear(placer_->Matcher().GetNodePoint(), {0, 3000, 3000});
    EXPECT_EQ(record->GetMember(0)->GetRealConnectSide(), 3);  // the web face toward +X
    EXPECT_EQ(record->GetMember(0)->GetCutNum(), 0);
    // The secondary beam stops 10 clear of the main beam's web.
    ExpectOneCut(*record->GetMember(1), {14, 3000, 3000}, {1, 0, 0});

    const PvSteelPlate* plate = record->GetPlate(0)->GetRealPlate();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->GetLen(), 160);
    EXPECT_EQ(plate->GetWidth(), 170);
    EXPECT_EQ(plate->GetThick(), 10);
    // On the web, beside the secondary beam's web.
    ExpectNear(plate->GetCenterPoint(), {84, 2991, 3000});

    // Two M20 82 apart up the plate, through plate and secondary web.
    const PvBoltGroup* bolts = record->GetBoltGroup(0)->GetRealBoltGroup();
    ASSERT_NE(bolts, nullptr);
    ASSERT_EQ(bolts->GetBoltNum(), 2);
    ExpectNear(bolts->GetBoltDef(0).start, {48, 2986, 3041});
    ExpectNear(bolts->GetBoltDef(0).end, {48, 3004, 3041});
    ExpectNear(bolts->GetBoltDef(1).start, {48, 2986, 2959});
    // With the secondary beam as the main one, the main beam's ends are far off.
    EXPECT_EQ(jointtest::CommandLine(), "构件端点相交节点太远\n选中构件不能布置该连接\n");
}

TEST_F(FrameNodes, ColumnBaseWithAnchorBolts) {
    const auto record = Place(kColumnBase, {column_.get()});
    ASSERT_TRUE(record) << jointtest::CommandLine();
    ASSERT_EQ(record->GetMemberNum(), 1);
    EXPECT_EQ(record->GetMember(0)->GetDirectFlag(), 0);  // the foot is its start
    // The column stands on the plate's top.
    ExpectOneCut(*record->GetMember(0), {0, 0, 0}, {0, 0, 1});

    const PvSteelPlate* plate = record->GetPlate(0)->GetRealPlate();
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->GetLen(), 600);  // along the section's depth
    EXPECT_EQ(plate->GetWidth(), 400);
    EXPECT_EQ(plate->GetThick(), 30);
    ExpectNear(plate->GetCenterPoint(), {0, 0, -15});
    EXPECT_TRUE(plate->GetLenVec().normal().isEqualTo({0, 1, 0}));

    // Four M24 anchors 50 outside the flanges, 100 apart across them.
    ASSERT_EQ(record->GetBoltNum(), 4);
    const AcGePoint3d at[] = {{-50, 250, 0}, {50, 250, 0}, {-50, -250, 0}, {50, -250, 0}};
    for (int i = 0; i < 4; ++i) {
        const PvBolt* anchor = record->GetBolt(i)->GetRealBolt();
        ASSERT_NE(anchor, nullptr);
        EXPECT_EQ(anchor->GetDiam(), 24);
        EXPECT_EQ(anchor->GetLen(), 600);
        EXPECT_EQ(anchor->GetFields().washerThickness, 20);
        ExpectNear(anchor->GetPoint(), at[i]);
    }
    EXPECT_EQ(jointtest::CommandLine(), "");
}

}  // namespace
