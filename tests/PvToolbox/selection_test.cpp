/*
 * Checks the selection of entities by layer list, type list, box and outline against a small set
 * of known entities. The fixture fills a fresh working database before each test and keeps the
 * ids, so results are compared by identity and order. Tests that add entities must count the
 * fixture's four as well, since an empty layer list selects those too.
 */
#include "PvToolbox/PVToolKit.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/circle.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "acdb/host_services.h"
#include "toolbox_fixture.h"

namespace {

// The base SetUp has to run first, because add needs the database it creates. The order of the add
// calls is the order in which the tests expect the ids.
class SelectionTest : public ToolboxFixture {
protected:
    void SetUp() override {
        ToolboxFixture::SetUp();
        axisLine_ = add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)), "PV_轴线");
        axisArc_ = add(new AcDbArc(AcGePoint3d(50, 50, 0), 10, 0, 3), "PV_轴线");
        axisCircle_ = add(new AcDbCircle(AcGePoint3d(500, 500, 0), AcGeVector3d::kZAxis, 5), "PV_轴线");
        other_ = add(new AcDbLine(AcGePoint3d(0, 10, 0), AcGePoint3d(10, 10, 0)), "PV_柱");
    }
    AcDbObjectId axisLine_, axisArc_, axisCircle_, other_;
};

TEST_F(SelectionTest, SelectsByLayersAndTypesInCreationOrder) {
    struct Case {
        const char* layers;
        const char* types;
        std::vector<AcDbObjectId> expected;
    };
    // An empty layer or type list sets no restriction. Type names match in either letter case, as
    // "line" shows, and an unknown layer selects nothing.
    const Case cases[] = {
        {"PV_轴线", "LINE,ARC", {axisLine_, axisArc_}},
        {"PV_轴线", "", {axisLine_, axisArc_, axisCircle_}},
        {"PV_轴线,PV_柱", "line", {axisLine_, other_}},
        {"", "ARC", {axisArc_}},
        {"PV_无", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layers) + " / " + c.types);
        AcDbObjectIdArray ids;
        EXPECT_EQ(PVToolKit::SelectEntity(ids, c.layers, c.types), static_cast<int>(c.expected.size()));
        ASSERT_EQ(ids.length(), static_cast<int>(c.expected.size()));
        for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(ids[static_cast<int>(i)], c.expected[i]);
    }
}

// Entities on more layers than the pass keeps the matches of, in turn and in runs.
TEST_F(SelectionTest, SelectsForManyLayerListsInOnePassAsOneByOne) {
    const char* const more[] = {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10", "L11"};
    // Round 0 adds one line per layer in turn, round 1 runs of two and round 2 runs of three. That
    // makes 1 + 2 + 3 = 6 lines on each of the 11 layers.
    for (int round = 0; round < 3; ++round)
        for (const char* layer : more)
            for (int i = 0; i <= round; ++i) add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), layer);
    // This line comes after all the others, so the matches for its layer do not lie together.
    add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), "PV_轴线");
    CStringArray lists;
    for (const char* layers :
         {"PV_轴线", "PV_柱", "PV_轴线,PV_柱", "", "PV_无", "L1,L9", "L11", "L2,L3,L4,L5,L6,L7,L8"})
        lists.Add(layers);
    std::vector<AcDbObjectIdArray> found;
    PVToolKit::SelectEntityByLayers(found, lists);
    ASSERT_EQ(found.size(), 8u);
    for (int i = 0; i < lists.GetSize(); ++i) {
        SCOPED_TRACE(lists[i].GetString());
        AcDbObjectIdArray one;
        PVToolKit::SelectEntity(one, lists[i], "");
        // Each result must sit at the index of its layer list and equal the single selection,
        // order included.
        EXPECT_EQ(found[static_cast<std::size_t>(i)], one);
    }
    // The empty list selects everything: the fixture's four entities, the extra line and 66 lines
    // on the numbered layers, 71 in all.
    EXPECT_EQ(found[3].length(), 5 + 6 * 11);
    // Six lines each on L1 and L9. Lines on L10 and L11 would raise the count if L1 matched as a
    // prefix.
    EXPECT_EQ(found[5].length(), 12);
}

TEST_F(SelectionTest, ExtentsAndOutlinesRestrictTheSelection) {
    AcDbObjectIdArray inBox;
    PVToolKit::SelectEntity(inBox, AcDbExtents(AcGePoint3d(400, 400, -1), AcGePoint3d(600, 600, 1)), "", "", 0.0);
    ASSERT_EQ(inBox.length(), 1);
    // The circle of radius 5 about (500, 500) spans 495 to 505 and fits the box; the other
    // entities lie far below 400.
    EXPECT_EQ(inBox[0], axisCircle_);

    // Only entities whose whole plan box lies inside the outline (or within tolerance).
    AcDbPolyline outline;
    for (const AcGePoint2d& p :
         {AcGePoint2d(-1, -1), AcGePoint2d(101, -1), AcGePoint2d(101, 20), AcGePoint2d(-1, 20)}) {
        outline.addVertexAt(outline.numVerts(), p);
    }
    outline.setClosed(true);
    AcDbObjectIdArray inOutline;
    PVToolKit::SelectEntityByPolyline(inOutline, &outline, "", "LINE", 0.0);
    // Both lines, at y = 0 and y = 10, fit inside the outline from -1 to 20.
    EXPECT_EQ(inOutline.length(), 2);

    AcGePoint3dArray tight;
    for (const AcGePoint3d& p :
         {AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), AcGePoint3d(100, 9, 0), AcGePoint3d(0, 9, 0)}) {
        tight.append(p);
    }
    AcDbObjectIdArray nearOutline;
    PVToolKit::SelectEntityByPointArray(nearOutline, tight, "", "LINE", 0.0);
    EXPECT_EQ(nearOutline.length(), 1);  // the axis line lies on the edge
    // The array is emptied so that the next count comes from the second call alone.
    nearOutline.setLogicalLength(0);
    PVToolKit::SelectEntityByPointArray(nearOutline, tight, "", "LINE", 1.0);
    EXPECT_EQ(nearOutline.length(), 2);  // the line at y 10 is within tolerance 1
}

TEST_F(SelectionTest, NothingWithoutAWorkingDatabase) {
    // The fixture's TearDown sets the working database to null again, so nothing has to be
    // restored here.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    AcDbObjectIdArray ids;
    EXPECT_EQ(PVToolKit::SelectEntity(ids, "", ""), 0);
}

}  // namespace
