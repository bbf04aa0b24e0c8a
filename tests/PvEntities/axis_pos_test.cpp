#include "PvEntities/ObjAxisPos.h"
#include "PvEntities/Markers.h"
#include "acdb/open_object.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "entities_fixture.h"
#include "grid_axes.h"

namespace {

class AxisPosTest : public EntitiesFixture {
protected:
    void SetUp() override {
        EntitiesFixture::SetUp();
        addLayer(pv::test::kAxisLayer);
    }

    // An axis line on the axis layer named by its record.
    static AcDbObjectId axis(const char* name, AcGePoint3d start, AcGePoint3d end) {
        return pv::test::AddAxis(name, start, end);
    }

    // Axes 1 and 2 (x 0 and 6000) and A and B (y 0 and 6000), 1000 past the grid.
    void grid(const char* one = "1", const char* two = "2", const char* a = "A", const char* b = "B") {
        axis(one, {0, -1000, 0}, {0, 7000, 0});
        axis(two, {6000, -1000, 0}, {6000, 7000, 0});
        axis(a, {-1000, 0, 0}, {7000, 0, 0});
        axis(b, {-1000, 6000, 0}, {7000, 6000, 0});
    }

    static std::unique_ptr<AcDbPolyline> square(double x, double y, double half) {
        auto outline = std::make_unique<AcDbPolyline>();
        for (const AcGePoint2d& p : {AcGePoint2d(x - half, y - half), AcGePoint2d(x + half, y - half),
                                     AcGePoint2d(x + half, y + half), AcGePoint2d(x - half, y + half)}) {
            outline->addVertexAt(outline->numVerts(), p);
        }
        outline->setClosed(true);
        return outline;
    }
};

TEST_F(AxisPosTest, ColumnsBetweenAxesNameBothPairs) {
    grid();
    struct Case {
        const char* what;
        AcGePoint3d point;
        const char* text;
    };
    const Case cases[] = {
        {"inside the cell", {3000, 3000, 0}, "1-2/A-B"},
        {"near a corner", {500, 5500, 0}, "1-2/A-B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto column = square(c.point.x, c.point.y, 200);
        CString text = "stale";
        ASSERT_EQ(CIObjAxisPos::GetColumnPosition(column.get(), c.point, text), Acad::eOk);
        EXPECT_EQ(text, c.text);
    }
}

class AxisNameTest : public AxisPosTest, public ::testing::WithParamInterface<std::vector<const char*>> {};

// A name with a backslash shows as (1/A) and sorts by the part after it (A), equal
// parts by the part before.
TEST_P(AxisNameTest, NamesWithABackslashAreBracketedAndSortByTheirKey) {
    const std::vector<const char*>& names = GetParam();
    grid(names[0], names[1], "B", "C");
    const auto column = square(3000, 3000, 200);
    CString text;
    ASSERT_EQ(CIObjAxisPos::GetColumnPosition(column.get(), AcGePoint3d(3000, 3000, 0), text), Acad::eOk);
    EXPECT_EQ(text, names[2]);
}

INSTANTIATE_TEST_SUITE_P(Names, AxisNameTest,
                         ::testing::Values(std::vector<const char*>{"1\\A", "2", "2-(1/A)/B-C"},
                                           std::vector<const char*>{"2\\A", "1\\A", "(1/A)-(2/A)/B-C"}));

TEST_F(AxisPosTest, BeamOnAnAxisNamesItFirst) {
    grid();
    const AcDbLine beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    CString text;
    ASSERT_EQ(CIObjAxisPos::GetWallOrBeamPosition(200, &beam, text), Acad::eOk);
    EXPECT_EQ(text, "A/1-2");
}

TEST_F(AxisPosTest, ShortCurvesAndEmptyDrawings) {
    const AcDbLine tiny(AcGePoint3d(0, 0, 0), AcGePoint3d(9.9, 0, 0));
    CString text = "kept";
    EXPECT_EQ(CIObjAxisPos::GetWallOrBeamPosition(200, &tiny, text), Acad::eNotApplicable);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(CIObjAxisPos::GetWallOrBeamPosition(200, static_cast<const AcDbCurve*>(nullptr), text),
              Acad::eNotApplicable);
    EXPECT_EQ(CIObjAxisPos::GetWallOrBeamPosition(200, AcDbHandle(0xFFFF), text), Acad::eNotApplicable);

    const AcDbLine beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    ASSERT_EQ(CIObjAxisPos::GetWallOrBeamPosition(200, &beam, text), Acad::eOk);
    EXPECT_EQ(text, "");
    const auto column = square(3000, 3000, 200);
    text = "stale";
    EXPECT_EQ(CIObjAxisPos::GetColumnPosition(column.get(), AcGePoint3d(3000, 3000, 0), text), Acad::eOk);
    EXPECT_EQ(text, "");
    EXPECT_EQ(CIObjAxisPos::getObjectPosition(static_cast<const AcDbEntity*>(nullptr), text), Acad::eInvalidInput);
}

TEST_F(AxisPosTest, AxesWithoutANameAreNeverUsed) {
    grid("1", "2", "A", "");
    axis("B", {-1000, 7000, 0}, {7000, 7000, 0});
    const auto column = square(3000, 3000, 200);
    CString text;
    ASSERT_EQ(CIObjAxisPos::GetColumnPosition(column.get(), AcGePoint3d(3000, 3000, 0), text), Acad::eOk);
    EXPECT_EQ(text, "1-2/A-B");
}

TEST_F(AxisPosTest, ObjectsNameTheCellTheyLieIn) {
    grid();
    const auto outline = square(3000, 3000, 500);
    const AcDbObjectId id = append(square(3000, 3000, 500).release());
    CString text;
    ASSERT_EQ(CIObjAxisPos::getObjectPosition(outline.get(), text), Acad::eOk);
    EXPECT_EQ(text, "1-2/A-B");
    CString byId;
    ASSERT_EQ(CIObjAxisPos::getObjectPosition(id, byId), Acad::eOk);
    EXPECT_EQ(byId, text);
}

TEST_F(AxisPosTest, IdFormsOpenWhatTheyAreGiven) {
    grid();
    const AcDbObjectId beam = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)));
    CString text;
    ASSERT_EQ(CIObjAxisPos::GetWallOrBeamPosition(200, beam.handle(), text), Acad::eOk);
    EXPECT_EQ(text, "A/1-2");
    const AcDbObjectId marker = append(new PvCoordinate());
    text = "kept";
    EXPECT_EQ(CIObjAxisPos::GetWallOrBeamPosition(200, marker, text), Acad::eWasErased);  // not a curve
    EXPECT_EQ(text, "kept");
    EXPECT_NE(CIObjAxisPos::getObjectPosition(AcDbObjectId::kNull, text), Acad::eOk);
    EXPECT_EQ(text, "");
}

// In object mode an axis the object crosses is marked "外" in a two-name label; an
// axis repeated for want of a partner gives its place to its partner across the object.
TEST_F(AxisPosTest, ObjectsMarkTheAxesTheyCross) {
    grid();
    const AcDbLine post(AcGePoint3d(3000, -500, 0), AcGePoint3d(3000, 500, 0));
    CString text;
    ASSERT_EQ(CIObjAxisPos::getObjectPosition(&post, text), Acad::eOk);
    EXPECT_EQ(text, "1-2/A外-B");
}

// The axes are read once while the drawing stays the same; every change to an axis, its
// name or the axis layer's contents is seen by the next position.
TEST_F(AxisPosTest, PositionsFollowEveryChangeToTheAxes) {
    axis("1", {0, -1000, 0}, {0, 7000, 0});
    const AcDbObjectId two = axis("2", {6000, -1000, 0}, {6000, 7000, 0});
    axis("A", {-1000, 0, 0}, {7000, 0, 0});
    const AcDbObjectId b = axis("B", {-1000, 6000, 0}, {7000, 6000, 0});
    const auto column = square(3000, 3000, 200);
    const auto position = [&] {
        CString text;
        EXPECT_EQ(CIObjAxisPos::GetColumnPosition(column.get(), AcGePoint3d(3000, 3000, 0), text), Acad::eOk);
        return text;
    };
    const auto write = [](AcDbObjectId id, auto change) {
        AcDbObject* object = nullptr;
        ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
        change(*object);
        object->close();
    };
    ASSERT_EQ(position(), "1-2/A-B");
    EXPECT_EQ(position(), "1-2/A-B");

    write(two, [](AcDbObject& line) { line.erase(); });
    const AcDbObjectId three = axis("3", {6000, -1000, 0}, {6000, 7000, 0});
    EXPECT_EQ(position(), "1-3/A-B") << "an axis erased and another added";

    pv::test::NameAxis(three, "4");
    EXPECT_EQ(position(), "1-4/A-B") << "an axis renamed";

    write(b, [](AcDbObject& line) {
        static_cast<AcDbLine&>(line).setStartPoint({-1000, 4000, 0});
        static_cast<AcDbLine&>(line).setEndPoint({7000, 4000, 0});
    });
    axis("C", {-1000, 6000, 0}, {7000, 6000, 0});
    EXPECT_EQ(position(), "1-4/A-B") << "an axis moved nearer";

    write(b, [](AcDbObject& line) { static_cast<AcDbEntity&>(line).setLayer("0"); });
    EXPECT_EQ(position(), "1-4/A-C") << "an axis moved off the axis layer";
}

}  // namespace
