/*
 * Checks the solids, regions and extents of plates, bolts and bolt groups against numbers worked
 * out by hand, and the extents a part takes from its data against those measured on its solid. A
 * part is sized and placed first, then questioned. Since its body keeps answers between questions,
 * ExtentsOf can ask for the height extent and the box in either order, and one test changes,
 * refiles or rebuilds the part between calls. PvSolidBody::SolidsBuilt shows whether an answer
 * cost a solid, so it is read before anything that fetches one.
 */
#include <cmath>
#include <memory>

#include "PvEntities/NodeParts.h"
#include "PvEntities/PartBodies.h"
#include "PvEntities/SolidGlobal.h"
#include "acdb/memory_filer.h"
#include "acsolid/region.h"
#include "acsolid/solid3d.h"
#include "entities_fixture.h"

namespace {

using PartBodiesTest = EntitiesFixture;

AcArray<AcGePlane> PlateFaces(const AcGePoint3d& at) {
    return {AcGePlane(at, AcGeVector3d::kXAxis), AcGePlane(at, AcGeVector3d::kYAxis),
            AcGePlane(at, AcGeVector3d::kZAxis)};
}

// The three planes carry length, width and thickness in that order, here along X, Y and Z, so the
// plate spans 10 ± 150, 20 ± 100 and 30 ± 6.
TEST_F(PartBodiesTest, APlateFromThreePlanesHasItsCentreFacesAndArea) {
    PvSteelPlate plate;
    plate.SetSizes(300, 200, 12);
    EXPECT_FALSE(plate.SetPlane({AcGePlane(AcGePoint3d(), AcGeVector3d::kXAxis)}));
    ASSERT_TRUE(plate.SetPlane(PlateFaces(AcGePoint3d(10, 20, 30))));
    EXPECT_EQ(plate.GetCenterPoint(), AcGePoint3d(10, 20, 30));
    EXPECT_EQ(plate.GetThickVec(), AcGeVector3d::kZAxis);

    double area = 0;
    ASSERT_TRUE(plate.GetPlateSolidArea(area, *plate.GetSolidMode()));
    EXPECT_NEAR(area, 2 * (300 * 200 + 300 * 12 + 200 * 12), 1e-6);
    AcDbExtents box;
    ASSERT_EQ(plate.getGeomExtents(box), Acad::eOk);
    EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint3d(-140, -80, 24)));
    EXPECT_TRUE(box.maxPoint().isEqualTo(AcGePoint3d(160, 120, 36)));

    // A cut that takes a corner off the upper face: the lower face is the larger.
    plate.AddCut({AcGePlane(AcGePoint3d(160, 120, 30), AcGeVector3d(-1, 0, -1).normal())});
    // The cutting plane is x + z = 190. It meets the upper face, z = 36, at x = 154, but the lower
    // one, z = 24, only at x = 166, beyond the edge at 160. The lower face therefore keeps its
    // full 300 by 200.
    AcDbRegion* face = nullptr;
    ASSERT_TRUE(plate.GetPlateRegion(face, *plate.GetSolidMode()));
    // The region comes back through the pointer and is the caller's to free, so it is wrapped at
    // once.
    std::unique_ptr<AcDbRegion> owned(face);
    double faceArea = 0;
    face->getArea(faceArea);
    EXPECT_NEAR(faceArea, 300 * 200, 1e-6);
}

// The parts stack up from the placement plane at z = 0: the washer from 0 to 6, then two heads of
// 6 each up to 18. The shank, 100 long, runs through them from -70 to 30.
TEST_F(PartBodiesTest, ABoltOfDiameterTwentyHasItsFourSolids) {
    PvBolt bolt;
    bolt.SetSizes(20, 100);
    bolt.SetWasher(70, 70, 6, 0);
    // A plane facing down stands the bolt up as one facing up would.
    bolt.SetPlacement(AcGePoint3d(0, 0, 0), AcGePlane(AcGePoint3d(0, 0, 0), -AcGeVector3d::kZAxis));
    const auto* body = dynamic_cast<const PvBoltBody*>(bolt.GetBody());
    ASSERT_NE(body, nullptr);
    const struct {
        PvBoltBody::Part part;
        double low, high;
    } parts[] = {{PvBoltBody::kHeadA, 6, 12},
                 {PvBoltBody::kHeadB, 12, 18},
                 {PvBoltBody::kWasher, 0, 6},
                 {PvBoltBody::kShank, -70, 30}};
    for (const auto& c : parts) {
        const AcDb3dSolid* solid = body->GetPart(c.part);
        ASSERT_NE(solid, nullptr) << c.part;
        AcDbExtents box;
        ASSERT_EQ(solid->getGeomExtents(box), Acad::eOk);
        EXPECT_NEAR(box.minPoint().z, c.low, 1e-6) << c.part;
        EXPECT_NEAR(box.maxPoint().z, c.high, 1e-6) << c.part;
    }
    // Hexagon heads 26 across flats.
    double headArea = 0;
    body->GetPart(PvBoltBody::kHeadA)->getArea(headArea);
    // A hexagon with 13 from centre to flat has an area of 2√3 * 13², about 585.43, and sides of
    // 26 / √3, about 15.01. Two such faces and six sides 6 high make about 1711.27.
    const double hexArea = 2 * std::sqrt(3.0) * 13 * 13;
    EXPECT_NEAR(headArea, 2 * hexArea + 6 * 6 * (26 / std::sqrt(3.0)), 1e-6);
    double low = 0, high = 0;
    ASSERT_TRUE(bolt.GetHeightExtent(low, high));
    EXPECT_NEAR(low, -70, 1e-6);
    EXPECT_NEAR(high, 30, 1e-6);
    // A bolt made of several parts answers null here; its washer has a call of its own, whose
    // solid the caller frees.
    EXPECT_EQ(bolt.GetSolid(nullptr), nullptr);
    std::unique_ptr<AcDb3dSolid> washer(bolt.GetDianBanSolid(nullptr));
    ASSERT_NE(washer, nullptr);
}

TEST_F(PartBodiesTest, ABoltGroupRepeatsTheFirstBoltsPrism) {
    PvBoltGroup group;
    group.SetBolt(20, 7, 4, 1, "Q235", "自动计算");
    for (double x : {0.0, 100.0, 200.0}) group.AddBoltDef(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 0, 30));
    AcDbExtents box;
    ASSERT_EQ(group.getGeomExtents(box), Acad::eOk);
    // The definitions run from z = 0 to 30 and the prism reaches 20 beyond each end, hence -20 and
    // 50.
    EXPECT_NEAR(box.minPoint().z, -20, 1e-6);
    EXPECT_NEAR(box.maxPoint().z, 50, 1e-6);
    // The prism is at least 13 from its axis to either side, so the box must reach x = 213 past
    // the last bolt and x = -13 before the first. The bounds are one-sided because a hexagon's
    // corners reach further than its flats.
    EXPECT_GT(box.maxPoint().x, 200 + 13 - 1e-6);
    EXPECT_LT(box.minPoint().x, -13 + 1e-6);
}

// The height extent and box of a part, as its body answers them now.
struct PartExtents {
    bool found = false;
    double low = 0, high = 0;
    AcDbExtents box;
};

// Asked in either order: a bolt's body keeps the one it finds along with the other.
PartExtents ExtentsOf(const PvSteelData& part, bool boxFirst = false) {
    PartExtents extents;
    if (boxFirst) {
        // Both questions are put before their results are joined, so a failed box does not keep
        // the height extent from being asked.
        const bool box = part.getGeomExtents(extents.box) == Acad::eOk;
        extents.found = part.GetHeightExtent(extents.low, extents.high) && box;
    } else {
        // Here && stops at a failed height extent: the box is then never asked and stays as
        // constructed, so found must be checked before the figures are used.
        extents.found =
            part.GetHeightExtent(extents.low, extents.high) && part.getGeomExtents(extents.box) == Acad::eOk;
    }
    return extents;
}

// The body keeps a part's extents between questions: each change, each solid read from a
// file must give the new part's, never the kept ones.
TEST_F(PartBodiesTest, APartsExtentsFollowEveryChangeAndRead) {
    for (const bool boxFirst : {false, true}) {
        SCOPED_TRACE(boxFirst ? "the box asked first" : "the height extent asked first");
        PvBoltGroup group;
        group.SetBolt(20, 7, 4, 1, "Q235", "自动计算");
        group.AddBoltDef(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 30));
        PartExtents before = ExtentsOf(group, boxFirst);
        ASSERT_TRUE(before.found);
        EXPECT_NEAR(before.high, 50, 1e-6);
        // A second bolt higher up: the group's prism is still the first bolt's, its extent is not.
        group.AddBoltDef(AcGePoint3d(0, 0, 500), AcGePoint3d(0, 0, 530));
        PartExtents after = ExtentsOf(group, boxFirst);
        EXPECT_NEAR(after.low, -20, 1e-6);
        EXPECT_NEAR(after.high, 550, 1e-6);
        EXPECT_NEAR(after.box.maxPoint().z, 550, 1e-6);

        PvSteelPlate plate;
        plate.SetSizes(300, 200, 12);
        ASSERT_TRUE(plate.SetPlane(PlateFaces(AcGePoint3d(0, 0, 30))));
        before = ExtentsOf(plate, boxFirst);
        ASSERT_TRUE(before.found);
        EXPECT_NEAR(before.low, 24, 1e-6);
        AcDbMemoryFiler filed;
        ASSERT_EQ(plate.dwgOutFields(&filed), Acad::eOk);
        // Moved up by 970, the plate spans 994 to 1006; an answer of 24 would be the kept one.
        ASSERT_TRUE(plate.SetPlane(PlateFaces(AcGePoint3d(0, 0, 1000))));
        after = ExtentsOf(plate, boxFirst);
        EXPECT_NEAR(after.low, 994, 1e-6);
        EXPECT_NEAR(after.box.minPoint().z, 994, 1e-6);
        // Read back as an undo reads it: the filed plate's extents again.
        AcDbMemoryFiler reading;
        // A second filer over the written bytes reads them from their beginning.
        reading.setBuffer(filed.buffer());
        ASSERT_EQ(plate.dwgInFields(&reading), Acad::eOk);
        after = ExtentsOf(plate, boxFirst);
        EXPECT_NEAR(after.low, 24, 1e-6);
        EXPECT_NEAR(after.box.maxPoint().z, 36, 1e-6);

        PvBolt bolt;
        bolt.SetSizes(20, 100);
        bolt.SetWasher(70, 70, 6, 0);
        bolt.SetPlacement(AcGePoint3d(0, 0, 0), AcGePlane(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis));
        before = ExtentsOf(bolt, boxFirst);
        ASSERT_TRUE(before.found);
        bolt.SetPlacement(AcGePoint3d(0, 0, 200), AcGePlane(AcGePoint3d(0, 0, 200), AcGeVector3d::kZAxis));
        after = ExtentsOf(bolt, boxFirst);
        EXPECT_NEAR(after.low, before.low + 200, 1e-6);
        EXPECT_NEAR(after.box.maxPoint().z, before.box.maxPoint().z + 200, 1e-6);
        // Its solids destroyed and built again: the same extents.
        bolt.GetBody()->DestroySolid();
        const PartExtents rebuilt = ExtentsOf(bolt, boxFirst);
        EXPECT_NEAR(rebuilt.low, after.low, 1e-9);
        EXPECT_NEAR(rebuilt.high, after.high, 1e-9);
    }
}

// The figures a calculation asks of a node's parts: an uncut plate and a bolt group give
// them from their data, without a solid; they must be those measured on the solid the
// same data build, in any placement.
TEST_F(PartBodiesTest, APartsFiguresFromItsDataAreThoseOfItsSolid) {
    // A direction off every axis mixes the part's sizes in the world coordinates, which an upright
    // part would not do.
    const AcGeVector3d tilted = AcGeVector3d(1, 2, 3).normal();
    PvSteelPlate plate;
    plate.SetSizes(315, 207, 13);
    ASSERT_TRUE(plate.SetPlane({AcGePlane(AcGePoint3d(10, 20, 3600), tilted),
                                AcGePlane(AcGePoint3d(10, 20, 3600), tilted.perpVector()),
                                AcGePlane(AcGePoint3d(10, 20, 3600), tilted.crossProduct(tilted.perpVector()))}));
    PvBoltGroup group;
    group.SetBolt(20, 7, 4, 1, "Q235", "自动计算");
    group.AddBoltDef(AcGePoint3d(5, 7, 3590), AcGePoint3d(5, 7, 3590) + tilted * 30);
    for (const PvSteelData* part : {static_cast<const PvSteelData*>(&plate), static_cast<const PvSteelData*>(&group)}) {
        // The count is taken before the figures are asked and compared before the GetSolid below,
        // which may build a solid and raise it.
        const unsigned long long built = PvSolidBody::SolidsBuilt();
        const PartExtents figures = ExtentsOf(*part);
        EXPECT_EQ(PvSolidBody::SolidsBuilt(), built) << "the figures built a solid";
        const std::unique_ptr<AcDb3dSolid> solid(part->GetBody()->GetSolid(nullptr));
        ASSERT_NE(solid, nullptr);
        double low = 0, high = 0;
        AcDbExtents box;
        ASSERT_TRUE(CSolidGlobal::GetSolidHeightExtent(solid.get(), low, high));
        ASSERT_EQ(solid->getGeomExtents(box), Acad::eOk);
        ASSERT_TRUE(figures.found);
        EXPECT_NEAR(figures.low, low, 1e-9);
        EXPECT_NEAR(figures.high, high, 1e-9);
        EXPECT_NEAR(figures.box.minPoint().distanceTo(box.minPoint()), 0, 1e-9);
        EXPECT_NEAR(figures.box.maxPoint().distanceTo(box.maxPoint()), 0, 1e-9);
    }
    double measured = 0, area = 0;
    ASSERT_TRUE(plate.GetPlateSolidArea(area, SolidFactory::kLightBody));
    // The measured solid must be built in the same mode the area was asked for, or the two need
    // not describe the same body.
    const SolidFactory::Mode mode = SolidFactory::kLightBody;
    const std::unique_ptr<AcDb3dSolid> solid(plate.GetBody()->GetSolid(&mode));
    ASSERT_EQ(solid->getArea(measured), Acad::eOk);
    EXPECT_NEAR(area, measured, 1e-6);

    // A bolt's four solids: its heads, its turned washer and its shank.
    PvBolt bolt;
    bolt.SetSizes(20, 100);
    // The washer is oblong, 70 by 60, and turned by 0.3, so figures that ignored the turn or
    // swapped its sides would differ from the measured ones.
    bolt.SetWasher(70, 60, 6, 0.3);
    bolt.SetPlacement(AcGePoint3d(5, 7, 3590), AcGePlane(AcGePoint3d(5, 7, 3590), tilted));
    const unsigned long long built = PvSolidBody::SolidsBuilt();
    const PartExtents figures = ExtentsOf(bolt);
    EXPECT_EQ(PvSolidBody::SolidsBuilt(), built) << "the bolt's figures built its solids";
    const auto* body = dynamic_cast<const PvBoltBody*>(bolt.GetBody());
    ASSERT_NE(body, nullptr);
    AcArray<AcDb3dSolid*> parts;
    AcDbExtents box;
    for (const PvBoltBody::Part part :
         {PvBoltBody::kHeadA, PvBoltBody::kHeadB, PvBoltBody::kWasher, PvBoltBody::kShank}) {
        AcDbExtents partBox;
        ASSERT_EQ(body->GetPart(part)->getGeomExtents(partBox), Acad::eOk);
        // The bolt's box must be the union of its parts' boxes, gathered here to compare with the
        // figure asked above.
        box.addExt(partBox);
        // The array takes non-const pointers, hence the cast; the solids stay with the body and
        // are not deleted here.
        parts.append(const_cast<AcDb3dSolid*>(body->GetPart(part)));
    }
    double low = 0, high = 0;
    ASSERT_TRUE(CSolidGlobal::GetSolidsHeightExtent(parts, low, high));
    ASSERT_TRUE(figures.found);
    EXPECT_NEAR(figures.low, low, 1e-9);
    EXPECT_NEAR(figures.high, high, 1e-9);
    EXPECT_NEAR(figures.box.minPoint().distanceTo(box.minPoint()), 0, 1e-6);
    EXPECT_NEAR(figures.box.maxPoint().distanceTo(box.maxPoint()), 0, 1e-6);
}

}  // namespace
