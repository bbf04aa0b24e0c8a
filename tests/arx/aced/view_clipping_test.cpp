// The current view's clipping planes: set through a view record, read back through the
// system variables, honoured by the SVG picture; and viewport configurations of
// several tiles under one name.
#include <string>

#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/view_table_record.h"
#include "acdb/viewport_table.h"
#include "aced/command_runner.h"
#include "aced/svg_export.h"
#include "aced/system_variables.h"
#include "aced/view.h"
#include "aced/view_settings.h"
#include "editor_fixture.h"

namespace {

class ViewClippingTest : public EditorTest {};

double realVariable(const char* name) {
    resbuf value;
    return acedGetVar(name, &value) == RTNORM ? value.resval.rreal : -1;
}
short shortVariable(const char* name) {
    resbuf value;
    return acedGetVar(name, &value) == RTNORM ? value.resval.rint : -1;
}

void topView(AcDbViewTableRecord& view, bool front, bool back) {
    view.setTarget(AcGePoint3d(500, 0, 0));
    view.setViewDirection(AcGeVector3d::kZAxis);
    view.setHeight(2000);
    view.setWidth(2000);
    view.setFrontClipAtEye(false);
    view.setFrontClipEnabled(front);
    view.setBackClipEnabled(back);
    view.setFrontClipDistance(100);
    view.setBackClipDistance(-100);
}

TEST_F(ViewClippingTest, ViewRecordSetsTheClippingVariables) {
    AcDbViewTableRecord view;
    topView(view, true, true);
    ASSERT_EQ(acedSetCurrentView(&view, nullptr), Acad::eOk);
    EXPECT_EQ(shortVariable("VIEWMODE"), 2 | 4 | 16);
    EXPECT_EQ(realVariable("FRONTZ"), 100);
    EXPECT_EQ(realVariable("BACKZ"), -100);
    EXPECT_EQ(AcEdView::instance().center(), AcGePoint3d(500, 0, 0));
    // A record that shows nothing is refused and the view stays.
    AcDbViewTableRecord flat;
    topView(flat, false, false);
    flat.setViewDirection(AcGeVector3d(0, 0, 0));
    EXPECT_EQ(acedSetCurrentView(&flat, nullptr), Acad::eInvalidInput);
    EXPECT_EQ(acedSetCurrentView(nullptr, nullptr), Acad::eInvalidInput);
    EXPECT_EQ(shortVariable("VIEWMODE"), 2 | 4 | 16);
}

// Lines at heights -300, 0 and 300 and one rising from -300 to 300: the picture keeps
// what lies between the planes that are on, cutting the rising line at them.
TEST_F(ViewClippingTest, PictureOfAClippedViewShowsOnlyWhatLiesBetweenThePlanes) {
    addLine(AcGePoint3d(0, 0, -300), AcGePoint3d(1000, 0, -300));
    addLine(AcGePoint3d(0, 100, 0), AcGePoint3d(1000, 100, 0));
    addLine(AcGePoint3d(0, 200, 300), AcGePoint3d(1000, 200, 300));
    addLine(AcGePoint3d(0, 300, -300), AcGePoint3d(600, 300, 300));
    struct Case {
        bool front, back;
        int lines;
        const char* risingPiece;
    };
    const Case cases[] = {
        {false, false, 4, "0,-300 600,-300"},
        {true, true, 2, "200,-300 400,-300"},
        {true, false, 3, "0,-300 400,-300"},
        {false, true, 3, "200,-300 600,-300"},
    };
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "front " << c.front << " back " << c.back);
        AcDbViewTableRecord view;
        topView(view, c.front, c.back);
        ASSERT_EQ(acedSetCurrentView(&view, nullptr), Acad::eOk);
        const std::string svg = aced::drawingSvg(db, aced::SvgView::kPlan);
        int lines = 0;
        for (std::size_t at = svg.find("<polyline"); at != std::string::npos; at = svg.find("<polyline", at + 1))
            ++lines;
        EXPECT_EQ(lines, c.lines);
        EXPECT_NE(svg.find(std::string("points=\"") + c.risingPiece + "\""), std::string::npos) << svg;
    }
}

// Two tiles of one configuration stand side by side in the table; the host restores
// the configuration by its name.
TEST_F(ViewClippingTest, ConfigurationKeepsItsTilesUnderOneName) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbViewportTable* table = nullptr;
    ASSERT_EQ(db->getViewportTable(table, AcDb::kForWrite), Acad::eOk);
    // Where the tiles lie is the table's business (tested there): here, how many.
    AcDbViewportTableRecord* tiles[] = {new AcDbViewportTableRecord(), new AcDbViewportTableRecord()};
    for (AcDbViewportTableRecord* tile : tiles) {
        tile->setName("gzs");
        ASSERT_EQ(table->add(tile), Acad::eOk);
        tile->close();
    }
    table->close();
    answer({"-VPORTS", "R", "gzs", "-VPORTS", "R", "none"});
    AcEdCommandRunner::instance().runInput();
    takeFault();
    EXPECT_EQ(takeTranscript(),
              "Command: -VPORTS\nEnter an option [Restore/SIngle] <Restore>: R\n"
              "Enter name of viewport configuration to restore: gzs\n"
              "Viewport configuration \"gzs\" restored: 2 tile(s).\n"
              "Command: -VPORTS\nEnter an option [Restore/SIngle] <Restore>: R\n"
              "Enter name of viewport configuration to restore: none\n"
              "Cannot find viewport configuration \"none\".\n");
    EXPECT_EQ(AcEdViewSettings::instance().configuration(), "gzs");
}

}  // namespace
