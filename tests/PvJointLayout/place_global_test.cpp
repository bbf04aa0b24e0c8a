/*
 * Checks what inspecting a resolved value leaves behind: an entity in model space, a line of text,
 * or both. The values are shown one after another, then the command line is compared as a whole
 * and the drawn entities are read back in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PvJointLayout/PlaceGlobal.h"
#include "acdb/block_table.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline3d.h"
#include "acsolid/solid3d.h"
#include "entities_fixture.h"
#include "match_fixture.h"

namespace {

class PlaceGlobalTest : public EntitiesFixture {
protected:
    // Model space's entities, each opened for read and handed to `look`.
    template <class Look>
    void eachEntity(Look look) {
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, db_->modelSpaceId(), AcDb::kForRead), Acad::eOk);
        // The ids are copied out so that the space can be closed before the entities are opened
        // one by one.
        const std::vector<AcDbObjectId> ids = space->entityIds();
        space->close();
        for (const AcDbObjectId& id : ids) {
            AcDbEntity* entity = nullptr;
            ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
            look(entity);
            entity->close();
        }
    }
};

TEST_F(PlaceGlobalTest, InspectedValuesAreDrawnAndPrinted) {
    // Empties the command line so that the text compared below starts with the point.
    jointtest::CommandLine();
    CPlaceGlobal::VisualizePoint(AcGePoint3d(100, 200, 300));
    CPlaceGlobal::VisualizeLine(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
    CPlaceGlobal::VisualizeVec(AcGeVector3d(0, 0.6, 0.8));
    CPlaceGlobal::VisualizePlane(AcGePlane(AcGePoint3d(0, 0, 50), AcGeVector3d::kZAxis));
    CPlaceGlobal::VisualizeDist(12.345);
    CPlaceGlobal::VisualizeVar("600");
    // The line segment and the plane print nothing; numbers are rounded to two decimals, so 12.345
    // reads 12.35.
    EXPECT_EQ(jointtest::CommandLine(),
              "\n点 100.00, 200.00, 300.00\n\n向量 0.00, 0.60, 0.80\n\n距离 12.35\n\n变量值 600\n");

    std::vector<std::string> drawn;
    eachEntity([&](AcDbEntity* entity) {
        if (auto* sphere = AcDb3dSolid::cast(entity)) {
            AcDbExtents box;
            ASSERT_EQ(sphere->getGeomExtents(box), Acad::eOk);
            // The corner lies 20 below the point on each axis, 100 to 80 for x, so the sphere's
            // radius is 20.
            EXPECT_TRUE(box.minPoint().isEqualTo(AcGePoint3d(80, 180, 280), AcGeTol()));
            drawn.push_back("sphere");
        } else if (auto* line = AcDbLine::cast(entity)) {
            // The end point tells the two lines apart: the segment ends at y 0, z 0, while the
            // vector is drawn 1000 times its length, 0.6 and 0.8 becoming 600 and 800.
            drawn.push_back("line to " + std::to_string(static_cast<int>(line->endPoint().y)) + "," +
                            std::to_string(static_cast<int>(line->endPoint().z)));
        } else if (auto* outline = AcDb3dPolyline::cast(entity)) {
            AcGePoint3d first, last;
            ASSERT_EQ(outline->getPointAt(0, first), Acad::eOk);
            ASSERT_EQ(outline->getPointAt(outline->numVerts() - 1, last), Acad::eOk);
            // The outline is closed by repeating its first point as the fourth vertex, not by the
            // closed flag.
            EXPECT_EQ(outline->numVerts(), 4u);
            EXPECT_FALSE(outline->isClosed());
            EXPECT_TRUE(first.isEqualTo(last));
            EXPECT_DOUBLE_EQ(first.z, 50);
            drawn.push_back("plane");
        }
    });
    // The distance and the variable add no entity, so six calls leave four.
    EXPECT_EQ(drawn, (std::vector<std::string>{"sphere", "line to 0,0", "line to 600,800", "plane"}));
}

}  // namespace
