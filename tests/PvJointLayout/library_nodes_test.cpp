// The node definitions the system folder ships, placed on a small frame of H bars
// through the node attributes of the shipped attribute store.

#include <gtest/gtest.h>

#include "PvEntities/GeCut.h"
#include "PvEntities/NodeParts.h"
#include "PvJointLayout/PlaceGlobal.h"
#include "library_nodes.h"

using namespace jointtest;

namespace {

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
    EXPECT_TRUE(plane.normal().isEqualTo(normal))
        << plane.normal().x << "," << plane.normal().y << "," << plane.normal().z;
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
    EXPECT_EQ(plate->GetLen(), 418);  // the beam between its flanges and a hole either way
    EXPECT_EQ(plate->GetWidth(), 220);
    EXPECT_EQ(plate->GetThick(), 20);
    EXPECT_EQ(plate->GetMatName(), "端板");  // the part as the definition names it, not its material
    ExpectNear(plate->GetCenterPoint(), {0, 210, 3000});

    // Ten M20 in two rows 132 apart either side of the web, 82.5 apart along the plate
    // between the beam's flanges, through plate and flange.
    ASSERT_EQ(record->GetBoltGroupNum(), 1);
    const PvBoltGroup* bolts = record->GetBoltGroup(0)->GetRealBoltGroup();
    ASSERT_NE(bolts, nullptr);
    EXPECT_EQ(bolts->GetDiam(), 20);
    EXPECT_EQ(bolts->GetStrLen(), "自动计算");
    ASSERT_EQ(bolts->GetBoltNum(), 10);
    for (int i = 0; i < 10; ++i) {
        const double x = i < 5 ? 66 : -66, z = 3165 - 82.5 * (i % 5);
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
    EXPECT_EQ(plate->GetWidth(), 354);  // the beams between their flanges, less 20
    EXPECT_EQ(plate->GetThick(), 10);
    // On the web, beside the secondary beam's web.
    ExpectNear(plate->GetCenterPoint(), {84, 2991, 3000});

    // Four M20 up the plate, 44 from its edges, through plate and secondary web.
    const PvBoltGroup* bolts = record->GetBoltGroup(0)->GetRealBoltGroup();
    ASSERT_NE(bolts, nullptr);
    ASSERT_EQ(bolts->GetBoltNum(), 4);
    ExpectNear(bolts->GetBoltDef(0).start, {48, 2986, 3133});
    ExpectNear(bolts->GetBoltDef(0).end, {48, 3004, 3133});
    ExpectNear(bolts->GetBoltDef(3).start, {48, 2986, 2867});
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

// What the node geometry inspection shows for a typed name.
bool Inspect(const CNodeTypePlace& placer, const CString& name) { return CPlaceGlobal::VisualizeByName(placer, name); }

// The inspection as the modelling module runs it: a placer of the node's
// attribute, its geometry on the members' ids, values by name, then destroyed.
TEST_F(FrameNodes, GeometryInspectionThroughThePlacer) {
    const AcDbObjectId beamId = append(mainBeam_.release());
    const AcDbObjectId columnId = append(column_.release());
    CNodeTypePlace* placer = CNodeTypePlace::CreateNodeTypePlace(kBeamColumn).release();
    ASSERT_NE(placer, nullptr);
    ASSERT_EQ(placer->GetMemberNum(), 2);
    EXPECT_EQ(placer->GetMember(1), placer->FindMemberByName("梁"));
    EXPECT_EQ(placer->GetMember(1)->GetCut(0)->GetPlanePlace(0), placer->FindPlaneByName("板外面"));
    EXPECT_EQ(placer->FindPlateByName("端板")->GetPlanePlace(2), placer->FindPlaneByName("板中面"));
    ASSERT_EQ(placer->GetBoltGroupNum(), 1);
    EXPECT_EQ(placer->GetBoltGroup(0)->GetBoltPlaneNum(), 2);
    EXPECT_EQ(placer->FindLinkBarByName("端板"), nullptr);

    ASSERT_TRUE(placer->CalGeComponent(AcArray<AcDbObjectId>{beamId, columnId}, kBeamColumn))
        << jointtest::CommandLine();
    EXPECT_TRUE(placer->GetShowGe());
    jointtest::CommandLine();
    // With messages on, each lookup that does not hold the name says so.
    EXPECT_TRUE(Inspect(*placer, "梁向"));
    EXPECT_EQ(jointtest::CommandLine(), "点不存在 梁向线不存在 梁向平面不存在 梁向\n向量 0.00, 1.00, 0.00\n");
    EXPECT_FALSE(Inspect(*placer, "X"));
    EXPECT_EQ(jointtest::CommandLine(), "点不存在 X线不存在 X平面不存在 X向量不存在 X距离不存在 X");
    placer->SetOutErrorMessage(false);
    for (const char* name : {"O", "板外面", "_DB_Len"}) EXPECT_TRUE(Inspect(*placer, name)) << name;
    EXPECT_EQ(jointtest::CommandLine(), "\n点 0.00, 0.00, 3000.00\n\n变量值 418\n");
    double half = 0.0;
    ASSERT_TRUE(placer->CalValue("_DB_Len/2", half));
    EXPECT_EQ(half, 209);

    CNodeTypePlace::DeleteNodeTypePlace(placer);
    EXPECT_EQ(placer, nullptr);
    CNodeTypePlace::DeleteNodeTypePlace(placer);  // a null placer is left alone
}

}  // namespace
