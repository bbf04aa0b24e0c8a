// The host's drawing and layer commands, driven through the command line.
#include <cmath>

#include "acdb/layer_table.h"
#include "acdb/open_object.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdbgeom/arc.h"
#include "acdbgeom/line.h"
#include "acdbgeom/polyline.h"
#include "aced/command_runner.h"
#include "aced/selection.h"
#include "acrx/acut.h"
#include "editor_fixture.h"

namespace {

// Tests type whole commands as script lines, then check the last entity in model space, the
// working database or the command line. Answers must therefore follow the exact order of the
// prompts.
class HostCommandsTest : public EditorTest {
protected:
    // Runs command lines; the input must end cleanly.
    static void run(std::initializer_list<const char*> lines) {
        answer(lines);
        EXPECT_TRUE(AcEdCommandRunner::instance().runInput()) << takeFault();
    }
    // The last entity of model space, open for read (closed by the caller).
    template <typename T>
    static T* lastEntity() {
        ads_name name;
        AcDbObjectId id;
        // Null stands for an empty model space as well as for a last entity that is not a T, so
        // tests assert on the pointer before using it.
        if (acdbEntLast(name) != RTNORM || acdbGetObjectId(id, name) != Acad::eOk) return nullptr;
        T* entity = nullptr;
        return acdbOpenObject(entity, id, AcDb::kForRead) == Acad::eOk ? entity : nullptr;
    }
};

TEST_F(HostCommandsTest, LineTakesSegmentsBackAndCloses) {
    // The "u" takes back the segment to 9,9, so 4,3 is joined to 4,0 and "c" closes from 4,3 to
    // 0,0. Three lines remain.
    run({"line", "0,0", "4,0", "9,9", "u", "4,3", "c"});
    AcDbLine* closing = lastEntity<AcDbLine>();
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->startPoint(), AcGePoint3d(4, 3, 0));
    EXPECT_EQ(closing->endPoint(), AcGePoint3d(0, 0, 0));
    closing->close();
    // RTDXF0 carries group code 0, because a plain 0 ends the argument list. The filter list and
    // the selection set are released separately below.
    resbuf* lines = acutBuildList(RTDXF0, "LINE", 0);
    ads_name all;
    ASSERT_EQ(acedSSGet("X", nullptr, nullptr, lines, all), RTNORM);
    Adesk::Int32 count = 0;
    acedSSLength(all, &count);
    EXPECT_EQ(count, 3);
    acedSSFree(all);
    acutRelRb(lines);
}

TEST_F(HostCommandsTest, PolylineWithAnArcLeavingAlongTheLastDirection) {
    // With no earlier segment to follow, the arc leaves 0,0 along +X, turns about 0,10 and arrives
    // at 10,10. The "l" returns to straight segments and the empty answer ends the command.
    run({"pline", "0,0", "a", "10,10", "l", "20,10", ""});
    AcDbPolyline* polyline = lastEntity<AcDbPolyline>();
    ASSERT_NE(polyline, nullptr);
    ASSERT_EQ(polyline->numVerts(), 3u);
    double bulge = 0;
    polyline->getBulgeAt(0, bulge);
    // A bulge is the tangent of a quarter of the arc's angle: tan(90/4 degrees), about 0.414,
    // positive for a left turn.
    EXPECT_NEAR(bulge, std::tan(M_PI / 8), 1e-12);  // a quarter circle turning left
    polyline->getBulgeAt(1, bulge);
    EXPECT_EQ(bulge, 0);
    EXPECT_FALSE(polyline->isClosed());
    polyline->close();
}

TEST_F(HostCommandsTest, ArcThroughThreePoints) {
    run({"arc", "10,0", "0,10", "-10,0"});
    AcDbArc* arc = lastEntity<AcDbArc>();
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->radius(), 10, 1e-9);
    EXPECT_TRUE(arc->center().isEqualTo(AcGePoint3d(0, 0, 0)));
    EXPECT_NEAR(arc->startAngle(), 0, 1e-9);
    EXPECT_NEAR(arc->endAngle(), M_PI, 1e-9);
    arc->close();
    // No circle passes through three points on one line. The command reports that as a message,
    // not as an input fault, so runInput still returns true.
    answer({"arc", "0,0", "1,1", "2,2"});
    EXPECT_TRUE(AcEdCommandRunner::instance().runInput());
    EXPECT_NE(takeTranscript().find("The points are on one line"), std::string::npos);
}

TEST_F(HostCommandsTest, LayersMadeSetSwitchedAndColoured) {
    // Within one LAYER command "n" takes a list with blanks after the comma, and "off" reports
    // MISSING but still switches A1 off. A1 then becomes current although it is off, so the new
    // line lands on it.
    run({"layer", "m", "AXIS", "n", "A1, A2", "off", "A1,MISSING", "c", "3", "A2", "s", "A1", "", "line", "0,0", "1,0",
         ""});
    EXPECT_NE(takeTranscript().find("No matching layer \"MISSING\"."), std::string::npos);
    AcDbLine* line = lastEntity<AcDbLine>();
    ASSERT_NE(line, nullptr);
    ACHAR* layer = line->layer();
    EXPECT_STREQ(layer, "A1");
    acutDelString(layer);
    line->close();
    AcDbLayerTable* table = nullptr;
    ASSERT_EQ(acdbHostApplicationServices()->workingDatabase()->getLayerTable(table), Acad::eOk);
    AcDbLayerTableRecord* a1 = nullptr;
    AcDbLayerTableRecord* a2 = nullptr;
    ASSERT_EQ(table->getAt("A1", a1, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(table->getAt("A2", a2, AcDb::kForRead), Acad::eOk);
    table->close();
    EXPECT_TRUE(a1->isOff());
    EXPECT_FALSE(a2->isOff());
    EXPECT_EQ(a2->color().colorIndex(), 3);
    a1->close();
    a2->close();
}

TEST_F(HostCommandsTest, ExplodeSaysWhatItCannotExplode) {
    // The first empty answer ends the selection; a circle has no simpler parts to explode into.
    run({"circle", "0,0", "2", "explode", "last", ""});
    EXPECT_NE(takeTranscript().find("1 object(s) could not be exploded."), std::string::npos);
}

TEST_F(HostCommandsTest, OpenOfAMissingFileKeepsTheDrawing) {
    run({"line", "0,0", "1,1", ""});
    AcDbDatabase* before = acdbHostApplicationServices()->workingDatabase();
    // A failed open is only a message as well: the input ends cleanly and the working database is
    // still the same object.
    run({"open", "no-such-drawing.dwg"});
    EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), before);
    EXPECT_NE(takeTranscript().find("Cannot open \"no-such-drawing.dwg\""), std::string::npos);
}

}  // namespace
