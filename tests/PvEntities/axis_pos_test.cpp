/*
 * Checks the labels that tell where a column, a beam or wall, or another object stands on the axis
 * grid. A test draws named axes on the axis layer, builds a member, often without adding it to the
 * drawing, and compares the text. Something inside a cell is named by both pairs, as 1-2/A-B; a
 * member along an axis by that axis and the axes at its ends, as A/1-2; 外 marks a place beyond the
 * outermost axis or an axis that an object crosses. The axes come from the drawing itself, so they
 * must be in place before a position is asked for.
 */
#include <cmath>

#include "PvEntities/ObjAxisPos.h"
#include "PvEntities/Markers.h"
#include "acdb/open_object.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acge/circ_arc3d.h"
#include "acdbgeom/polyline.h"
#include "entities_fixture.h"
#include "grid_axes.h"

namespace {

class AxisPosTest : public EntitiesFixture {
protected:
    void SetUp() override {
        EntitiesFixture::SetUp();
        // Axes count only while they are on this layer, so it has to exist before the first one is
        // drawn.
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

    // Takes half the side: 200 gives an outline 400 wide. It belongs to the caller and is in no
    // drawing until it is appended.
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
    // The second column spans x 300 to 700 and y 5300 to 5700. It is close to axes 1 and B but
    // touches neither, so it is still named by the whole cell.
    const Case cases[] = {
        {"inside the cell", {3000, 3000, 0}, "1-2/A-B"},
        {"near a corner", {500, 5500, 0}, "1-2/A-B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto column = square(c.point.x, c.point.y, 200);
        // Filled beforehand to show that the label replaces the text and is not added to it.
        CString text = "stale";
        ASSERT_EQ(CIObjAxisPos::GetColumnPosition(column.get(), c.point, text), Acad::eOk);
        EXPECT_EQ(text, c.text);
    }
}

// Each parameter holds the name of the axis at x 0, the name of the one at x 6000 and the label
// expected.
class AxisNameTest : public AxisPosTest, public ::testing::WithParamInterface<std::vector<const char*>> {};

// A name with a backslash shows as (1/A) and sorts by the part after it (A), equal
// parts by the part before.
TEST_P(AxisNameTest, NamesWithABackslashAreBracketedAndSortByTheirKey) {
    const std::vector<const char*>& names = GetParam();
    // In the first row the axis at x 0 sorts by A and so comes after 2, although it lies to the
    // left: 2-(1/A). In the second both sort by A and the parts before the backslash decide, so
    // the axis at x 6000 comes first.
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
    // Lies exactly on axis A and ends on axes 1 and 2.
    const AcDbLine beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    CString text;
    ASSERT_EQ(CIObjAxisPos::GetWallOrBeamPosition(200, &beam, text), Acad::eOk);
    EXPECT_EQ(text, "A/1-2");
}

// The arc in plan from a through b to c, counter-clockwise whichever way the points run.
std::unique_ptr<AcDbArc> ArcThrough(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) {
    const AcGeCircArc3d circle(a, b, c);
    const AcGePoint3d centre = circle.center();
    // Three points taken clockwise give a circle whose normal points down. AcDbArc runs
    // counter-clockwise from its start angle to its end angle, so the two ends are then swapped;
    // otherwise the arc would cover the rest of the circle.
    const bool clockwise = circle.normal().z < 0;
    const AcGePoint3d& from = clockwise ? c : a;
    const AcGePoint3d& to = clockwise ? a : c;
    return std::make_unique<AcDbArc>(centre, circle.radius(), std::atan2(from.y - centre.y, from.x - centre.x),
                                     std::atan2(to.y - centre.y, to.x - centre.x));
}

// A member along an arc names the axis it runs along, or that it leaves and rejoins, and
// the axes at its two ends along that axis; so does a straight member between two points
// of an arc axis. A member with a free end, straight or along an arc, is named by the axes
// it lies on and between. The README's grid: axes 1 to 4 at x 0 to 18000, A to C at y 0, 7500,
// 15000; or axis C drawn as the arc from axis 1 through 9000,17000 to axis 4 (radius 21250
// about 9000,-4250), axes 1 to 4 reaching past it, or drawn to 16000 as in the README, so
// that 2 and 3 stop short of the arc (it passes them at 16787.2).
TEST_F(AxisPosTest, ArcMembersNameTheAxisTheyRunAlongAndTheirEndAxes) {
    const auto onArcC = [](double x) {
        // The upper half of the circle. At x 0 the root is 19250, which gives y 15000; at x 9000
        // it is the full radius and y is 17000.
        return AcGePoint3d(x, -4250 + std::sqrt(21250.0 * 21250 - (x - 9000) * (x - 9000)), 0);
    };
    // The choices are C as a straight line, C as the arc with axes 1 to 4 reaching past it, and
    // the arc with those axes stopping at 16000.
    enum Grid { kLineC, kArcC, kArcCShortAxes };
    struct Case {
        const char* what;
        Grid grid;
        // The middle point is left empty for straight members, which do not use it.
        AcGePoint3d from, through, to;
        const char* text;
        bool straight = false;  // a line from `from` to `to`
    };
    // Ends between two axes widen the label outwards: x 1000 to 17000 still reads 1-4, and a chord
    // ending over x 9000, between 2 and 3, reads 1-3. An end at 18900 is past the last axis, so 4
    // gets the mark. The direction does not matter: the chord drawn from 4 to 1 reads 1-4 too. A
    // member that only starts on C and leaves it does not run along C, so it is named by the cell
    // or the side it lies on.
    const Case cases[] = {
        {"over axis C from axis 1 to axis 4", kLineC, {0, 15000, 0}, {9000, 17000, 0}, {18000, 15000, 0}, "C/1-4"},
        {"under axis C from axis 2 to axis 3", kLineC, {6000, 15000, 0}, {9000, 14000, 0}, {12000, 15000, 0}, "C/2-3"},
        {"ends short of axes 1 and 4", kLineC, {1000, 15000, 0}, {9000, 17000, 0}, {17000, 15000, 0}, "C/1-4"},
        {"past axis 4, the last", kLineC, {0, 15000, 0}, {9450, 16500, 0}, {18900, 15000, 0}, "C/1-4外"},
        {"a half circle standing on axis B", kLineC, {0, 7500, 0}, {3000, 10500, 0}, {6000, 7500, 0}, "B/1-2"},
        {"on arc axis C from axis 1 to axis 4", kArcC, onArcC(0), onArcC(9000), onArcC(18000), "C/1-4"},
        {"on arc axis C from axis 2 to axis 3", kArcC, onArcC(6000), onArcC(9000), onArcC(12000), "C/2-3"},
        {"on arc axis C between axes 1 and 3", kArcC, onArcC(3000), onArcC(6000), onArcC(9000), "C/1-3"},
        {"straight from C/2 to C/3", kArcC, onArcC(6000), {}, onArcC(12000), "C/2-3", true},
        {"the chord from C/4 to C/1", kArcC, onArcC(18000), {}, onArcC(0), "C/1-4", true},
        {"straight from C/1 to C/2", kArcC, onArcC(0), {}, onArcC(6000), "C/1-2", true},
        {"straight on axis B beside arc axis C", kArcC, {0, 7500, 0}, {}, {18000, 7500, 0}, "B/1-4", true},
        {"straight on axis 2 from B to C", kArcC, {6000, 7500, 0}, {}, onArcC(6000), "2/B-C", true},
        {"on arc axis C from over axis 2 to over axis 3", kArcCShortAxes, onArcC(6000), onArcC(9000), onArcC(12000),
         "C/2-3"},
        {"straight from C over axis 2 to C over axis 3",
         kArcCShortAxes,
         onArcC(6000),
         {},
         onArcC(12000),
         "C/2-3",
         true},
        {"on arc axis C from x 3000 to x 15000", kArcCShortAxes, onArcC(3000), onArcC(9000), onArcC(15000), "C/1-4"},
        {"the chord from C/1 to C over x 9000", kArcCShortAxes, onArcC(0), {}, onArcC(9000), "C/1-3", true},
        {"straight from C/2 out past C", kArcCShortAxes, onArcC(6000), {}, {3000, 22000, 0}, "1-2/C外", true},
        {"straight from C/1 west", kArcCShortAxes, onArcC(0), {}, {-3000, 15000, 0}, "C/1外", true},
        {"straight from C/2 into the cell below", kArcCShortAxes, onArcC(6000), {}, {5000, 14000, 0}, "1-2/B-C", true},
        {"straight from axis B into the cell", kArcCShortAxes, {3000, 7500, 0}, {}, {4000, 16000, 0}, "1-2/B-C", true},
        {"straight inside the cell", kArcCShortAxes, {3000, 10000, 0}, {}, {4000, 16000, 0}, "1-2/B-C", true},
        {"along an arc from C/2 out past C",
         kArcCShortAxes,
         onArcC(6000),
         {4000, 19000, 0},
         {3000, 22000, 0},
         "1-2/C外"},
        {"along C's circle from C/1 west",
         kArcCShortAxes,
         onArcC(0),
         {-1335.282539, 14317.294764, 0},
         {-2619.088856, 13542.112695, 0},
         "C/1外"},
        {"along an arc inside the cell",
         kArcCShortAxes,
         {3000, 10000, 0},
         {4500, 13000, 0},
         {4000, 16000, 0},
         "1-2/B-C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Kept so that this case's axes can be erased at its end; all cases share one drawing.
        std::vector<AcDbObjectId> axes;
        // Only the first pair is spelled out, since it settles the type of the whole list. The
        // tops at 18000 clear the arc, whose highest point is 17000.
        for (const auto& [name, x] : {std::pair{"1", 0.0}, {"2", 6000.0}, {"3", 12000.0}, {"4", 18000.0}})
            axes.push_back(axis(name, {x, -1000, 0}, {x, c.grid == kArcC ? 18000.0 : 16000.0, 0}));
        axes.push_back(axis("A", {-1000, 0, 0}, {19000, 0, 0}));
        axes.push_back(axis("B", {-1000, 7500, 0}, {19000, 7500, 0}));
        axes.push_back(c.grid != kLineC
                           ? pv::test::AddAxisCurve("C", ArcThrough(onArcC(0), onArcC(9000), onArcC(18000)).release())
                           : axis("C", {-1000, 15000, 0}, {19000, 15000, 0}));
        std::unique_ptr<AcDbCurve> member;
        if (c.straight) {
            member = std::make_unique<AcDbLine>(c.from, c.to);
        } else {
            member = ArcThrough(c.from, c.through, c.to);
        }
        CString text;
        ASSERT_EQ(CIObjAxisPos::GetWallOrBeamPosition(10, member.get(), text), Acad::eOk);
        EXPECT_EQ(text, c.text);
        // Without this the next case would find two sets of axes with the same names, and perhaps
        // both forms of C.
        for (const AcDbObjectId id : axes) {
            AcDbObject* drawn = nullptr;
            ASSERT_EQ(acdbOpenObject(drawn, id, AcDb::kForWrite), Acad::eOk);
            drawn->erase();
            drawn->close();
        }
    }
}

TEST_F(AxisPosTest, ShortCurvesAndEmptyDrawings) {
    // A curve 9.9 long is too short to be placed. It is refused, and the caller's text stays as it
    // was.
    const AcDbLine tiny(AcGePoint3d(0, 0, 0), AcGePoint3d(9.9, 0, 0));
    CString text = "kept";
    EXPECT_EQ(CIObjAxisPos::GetWallOrBeamPosition(200, &tiny, text), Acad::eNotApplicable);
    EXPECT_EQ(text, "kept");
    // The cast picks the overload that takes a curve, as a bare nullptr would fit more than one.
    EXPECT_EQ(CIObjAxisPos::GetWallOrBeamPosition(200, static_cast<const AcDbCurve*>(nullptr), text),
              Acad::eNotApplicable);
    // A handle with no object behind it is refused in the same way as a missing curve.
    EXPECT_EQ(CIObjAxisPos::GetWallOrBeamPosition(200, AcDbHandle(0xFFFF), text), Acad::eNotApplicable);

    const AcDbLine beam(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0));
    // No axis has been drawn in this test. That is not an error: the call succeeds with an empty
    // label, while the refusals above leave the text alone.
    ASSERT_EQ(CIObjAxisPos::GetWallOrBeamPosition(200, &beam, text), Acad::eOk);
    EXPECT_EQ(text, "");
    const auto column = square(3000, 3000, 200);
    text = "stale";
    EXPECT_EQ(CIObjAxisPos::GetColumnPosition(column.get(), AcGePoint3d(3000, 3000, 0), text), Acad::eOk);
    EXPECT_EQ(text, "");
    EXPECT_EQ(CIObjAxisPos::getObjectPosition(static_cast<const AcDbEntity*>(nullptr), text), Acad::eInvalidInput);
}

TEST_F(AxisPosTest, AxesWithoutANameAreNeverUsed) {
    // The axis at y 6000 has an empty name, and B is drawn beyond it at 7000. The column at 3000
    // must skip the nearer, nameless axis and take B.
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
    // An equal square put into the drawing, so that the form taking an id can be compared with the
    // one taking the entity itself.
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
    // Goes into the drawing because only an object stored there has a handle to be found by.
    const AcDbObjectId beam = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)));
    CString text;
    ASSERT_EQ(CIObjAxisPos::GetWallOrBeamPosition(200, beam.handle(), text), Acad::eOk);
    EXPECT_EQ(text, "A/1-2");
    const AcDbObjectId marker = append(new PvCoordinate());
    text = "kept";
    // The object opens but is no curve. The answer is the code for an erased object, not the one
    // for a curve that is too short, and the text is kept.
    EXPECT_EQ(CIObjAxisPos::GetWallOrBeamPosition(200, marker, text), Acad::eWasErased);  // not a curve
    EXPECT_EQ(text, "kept");
    // Here the text is cleared on failure, unlike in the wall and beam form above.
    EXPECT_NE(CIObjAxisPos::getObjectPosition(AcDbObjectId::kNull, text), Acad::eOk);
    EXPECT_EQ(text, "");
}

// In object mode an axis the object crosses is marked "外" in a two-name label; an
// axis repeated for want of a partner gives its place to its partner across the object.
TEST_F(AxisPosTest, ObjectsMarkTheAxesTheyCross) {
    grid();
    // Runs from y -500 to 500 and so crosses axis A, which gets the mark. It is midway between 1
    // and 2, and B at 6000 is out of reach, so those three stay plain.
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
    // Starts from an empty text on each call, so a label left from an earlier step cannot pass for
    // a new one.
    const auto position = [&] {
        CString text;
        EXPECT_EQ(CIObjAxisPos::GetColumnPosition(column.get(), AcGePoint3d(3000, 3000, 0), text), Acad::eOk);
        return text;
    };
    // Opens, changes and closes in one go. The close completes the change, so it must come before
    // the next position is asked for.
    const auto write = [](AcDbObjectId id, auto change) {
        AcDbObject* object = nullptr;
        ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
        change(*object);
        object->close();
    };
    ASSERT_EQ(position(), "1-2/A-B");
    // Asked twice with nothing changed in between, so that an answer from axes already read is
    // compared with the first one.
    EXPECT_EQ(position(), "1-2/A-B");

    write(two, [](AcDbObject& line) { line.erase(); });
    // Takes the place of the erased axis, so the layer holds four axes again. Their number alone
    // would not reveal the change.
    const AcDbObjectId three = axis("3", {6000, -1000, 0}, {6000, 7000, 0});
    EXPECT_EQ(position(), "1-3/A-B") << "an axis erased and another added";

    // Only the name changes here; the line keeps its geometry and its layer.
    pv::test::NameAxis(three, "4");
    EXPECT_EQ(position(), "1-4/A-B") << "an axis renamed";

    // B moves down to 4000, still above the column's top edge at 3200, and C takes its old place
    // at 6000. The nearer B must go on being used, so the label stays the same.
    write(b, [](AcDbObject& line) {
        static_cast<AcDbLine&>(line).setStartPoint({-1000, 4000, 0});
        static_cast<AcDbLine&>(line).setEndPoint({7000, 4000, 0});
    });
    axis("C", {-1000, 6000, 0}, {7000, 6000, 0});
    EXPECT_EQ(position(), "1-4/A-B") << "an axis moved nearer";

    // The line still exists at 4000 but no longer counts as an axis, so the next one above the
    // column is C.
    write(b, [](AcDbObject& line) { static_cast<AcDbEntity&>(line).setLayer("0"); });
    EXPECT_EQ(position(), "1-4/A-C") << "an axis moved off the axis layer";
}

}  // namespace
