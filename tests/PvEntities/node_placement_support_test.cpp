// What the node placer asks of bars and nodes: a bar's record in a node being
// built, emptying a node, a link bar laid against its planes.
#include <memory>

#include "PvEntities/NodeLocalize.h"
#include "PvEntities/SteelNode.h"
#include "acge/tolerance.h"
#include "bar_fixture.h"

namespace {

using NodePlacementSupport = BarFixture;

double MaxX(const PvProfiledBar& bar) {
    AcDbExtents box;
    EXPECT_EQ(bar.getGeomExtents(box), Acad::eOk);
    return box.maxPoint().x;
}

TEST_F(NodePlacementSupport, ABarIsCutByItsRecordInTheNodeBeingBuilt) {
    auto bar = NewBar({0, 0, 0}, {3000, 0, 0});
    EXPECT_NEAR(MaxX(*bar), 3000, 1e-6);
    CNodeLocalize record(1, 0, 0, 0, 0);
    record.GetMember(0)->AddCut({AcGePlane(AcGePoint3d(1000, 0, 0), AcGeVector3d(-1, 0, 0))});
    bar->SetTempMemLocalize(record.GetMember(0));
    bar->SetCutChangeFlag(false);
    EXPECT_NEAR(MaxX(*bar), 1000, 1e-6);
    bar->SetTempMemLocalize(nullptr);
    bar->SetCutChangeFlag(false);
    EXPECT_NEAR(MaxX(*bar), 3000, 1e-6);
}

TEST_F(NodePlacementSupport, AnEmptiedNodeHasNoRecordAndKeepsItsPoint) {
    PvSteelNode node;
    node.SetNodePoint({100, 0, 0});
    node.SetNodeLocalize(new CNodeLocalize(1, 1, 0, 0, 0));
    node.SetNullNode();
    EXPECT_EQ(node.GetNodeLocalize(), nullptr);
    EXPECT_TRUE(node.GetNodePoint().isEqualTo({100, 0, 0}));
}

// The fixture's H section has its bottom face as side 12 and the left edge of
// its bottom flange as side 1, meeting at a corner.
TEST_F(NodePlacementSupport, ALinkBarTurnsToTheCornerItRestsIn) {
    const AcGeTol tol(1.0, 0.001);
    const AcGePlane across({500, 0, 0}, AcGeVector3d::kXAxis);
    const AcGePlane floor({0, 0, 0}, AcGeVector3d::kZAxis), wall({0, 0, 0}, AcGeVector3d::kYAxis);
    const struct {
        AcGePlane first, second;
        AcGePoint3d low, high;
    } cases[] = {
        // Bottom face on the floor, flange edge against the wall.
        {floor, wall, {0, 0, 0}, {1000, 200, 400}},
        // The other way round: the bar turns and lies on its side.
        {wall, floor, {0, 0, 0}, {1000, 400, 200}},
    };
    for (const auto& c : cases) {
        PvProfiledBar bar;
        bar.SetSectionID(section_);
        ASSERT_TRUE(bar.SetAttachToThreePlane(12, 1, c.first, c.second, across, 1000, tol));
        AcDbExtents box;
        ASSERT_EQ(bar.getGeomExtents(box), Acad::eOk);
        EXPECT_TRUE(box.minPoint().isEqualTo(c.low, tol))
            << box.minPoint().x << "," << box.minPoint().y << "," << box.minPoint().z;
        EXPECT_TRUE(box.maxPoint().isEqualTo(c.high, tol))
            << box.maxPoint().x << "," << box.maxPoint().y << "," << box.maxPoint().z;
        AcGePlane side;
        ASSERT_TRUE(bar.GetPlaneOfSecSide(12, 0, side));
        EXPECT_TRUE(side.normal().isEqualTo(-c.first.normal()));
    }
}

}  // namespace
