// What modules ask of the host beside commands: the current UCS by name, line types
// loaded through LINETYPE, the balance of resource-handle pushes, the graphics flush
// and the drawing view's place.
#include <cmath>

#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/entity.h"
#include "acdb/document.h"
#include "acdbgeom/line.h"
#include "acdb/gi_recording_draw.h"
#include "acdb/host_services.h"
#include "acdb/linetype_table.h"
#include "acdb/open_object.h"
#include "acdb/ucs_table.h"
#include "aced/command_runner.h"
#include "aced/command_stack.h"
#include "aced/editor_input.h"
#include "aced/main_frame.h"
#include "aced/selection.h"
#include "aced/system_variables.h"
#include "aced/transaction_manager.h"
#include "aced/ucs.h"
#include "aced/view.h"
#include "acrx/acut.h"
#include "editor_fixture.h"
#include "mfc/app.h"
#include "mfc/control_bar.h"
#include "mfc/controls.h"
#include "mfc/window_system.h"
#include "temp_dir.h"

namespace {

std::string ucsName() {
    resbuf value;
    if (acedGetVar("UCSNAME", &value) != RTNORM || value.restype != RTSTR) return "<none>";
    std::string text = value.resval.rstring;
    acutDelString(value.resval.rstring);
    return text;
}

int anchor;
HINSTANCE moduleHandle() { return reinterpret_cast<HINSTANCE>(&anchor); }
void pushesTwice() {
    acDocManager->pushResourceHandle(moduleHandle());
    acDocManager->pushResourceHandle(moduleHandle());
    acDocManager->popResourceHandle();
}
void popsUnpushed() { acDocManager->popResourceHandle(); }
void balanced() {
    acDocManager->pushResourceHandle(moduleHandle());
    acDocManager->popResourceHandle();
}

void asksAPoint() {
    ads_point p;
    if (acedGetPoint(nullptr, "Point: ", p) == RTNORM) acutPrintf("got %g,%g\n", p[0], p[1]);
}

AcDbObjectId flushedLine;
bool drawnBeforeTheEnd = false;
void drawsAndFlushes() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0));
    ASSERT_EQ(space->appendAcDbEntity(flushedLine, line), Acad::eOk);
    space->close();
    line->close();
    const bool before = db->lastDrawing(flushedLine) != nullptr;
    EXPECT_EQ(actrTransactionManager->flushGraphics(), Acad::eOk);
    acedUpdateDisplay();
    drawnBeforeTheEnd = !before && db->lastDrawing(flushedLine) != nullptr;
}

class HostPiecesTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        acedRegCmds->addCommand("HP", "_pushestwice", "pushestwice", ACRX_CMD_MODAL, pushesTwice);
        acedRegCmds->addCommand("HP", "_popsunpushed", "popsunpushed", ACRX_CMD_MODAL, popsUnpushed);
        acedRegCmds->addCommand("HP", "_balanced", "balanced", ACRX_CMD_MODAL, balanced);
        acedRegCmds->addCommand("HP", "_flushes", "flushes", ACRX_CMD_MODAL, drawsAndFlushes);
        acedRegCmds->addCommand("HP", "_askpoint", "askpoint", ACRX_CMD_MODAL, asksAPoint);
    }
    void TearDown() override {
        acedRegCmds->removeGroup("HP");
        acdbHostApplicationServices()->setSupportFolders({});
        EditorTest::TearDown();
    }
    static void run(std::initializer_list<const char*> lines) {
        answer(lines);
        EXPECT_TRUE(AcEdCommandRunner::instance().runInput()) << takeFault();
    }
};

// An unbalanced command is named on the command line and the handles are put back as
// it found them; a balanced one says nothing.
TEST_F(HostPiecesTest, ResourceHandlePushesAndPopsBalanceAtCommandEnd) {
    struct Case {
        const char* command;
        std::string message;
    };
    const Case cases[] = {
        {"balanced", ""},
        {"pushestwice",
         "Command PUSHESTWICE left 1 resource handle push(es) without a pop; the resource handles are restored.\n"},
        {"popsunpushed",
         "Command POPSUNPUSHED popped resource handles it had not pushed; the resource handles are restored.\n"},
    };
    const HINSTANCE original = AfxGetResourceHandle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        run({c.command});
        EXPECT_EQ(takeTranscript(), std::string("Command: ") + c.command + "\n" + c.message);
        EXPECT_EQ(AfxGetResourceHandle(), original);
        // Nothing stands pushed: the next pop has nothing to take.
        const AcApDocManager::ResourceHandleMark mark = acDocManager->markResourceHandles();
        EXPECT_TRUE(mark.pushed.empty());
    }
}

TEST_F(HostPiecesTest, GraphicsFlushDrawsWhatTheCommandChangedSoFar) {
    const int flushes = actrTransactionManager->flushCount();
    const int updates = acedUpdateDisplayCount();
    run({"flushes"});
    EXPECT_TRUE(drawnBeforeTheEnd);
    EXPECT_EQ(actrTransactionManager->flushCount(), flushes + 1);
    EXPECT_EQ(acedUpdateDisplayCount(), updates + 1);
}

TEST_F(HostPiecesTest, DrawingViewSitsInTheMainWindowAsLargeAsTheScreen) {
    CView* view = acedGetAcadDwgView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetParent(), acedGetAcadFrame());
    CRect rect;
    view->GetWindowRect(&rect);
    CRect frame;
    acedGetAcadFrame()->GetWindowRect(&frame);
    EXPECT_EQ(rect.left, frame.left + kDrawingViewLeft);
    EXPECT_EQ(rect.top, frame.top + kDrawingViewTop);
    EXPECT_EQ(rect.Width(), AcEdView::instance().screenWidth());
    EXPECT_EQ(rect.Height(), AcEdView::instance().screenHeight());
    EXPECT_EQ(acedGetAcadDwgView(), view);  // one view
}

// A UCS saved by name is current by that name; restoring it sets its matrix, the
// world or a matrix of a module leave it unnamed.
TEST_F(HostPiecesTest, CurrentUcsByName) {
    EXPECT_EQ(ucsName(), "*WORLD*");
    run({"ucs p 100,0,0 200,0,0 100,0,50", "ucs s Elevation", "ucs w"});
    EXPECT_EQ(ucsName(), "*WORLD*");
    ASSERT_TRUE(aced::restoreNamedUcs("ELEVATION"));
    EXPECT_EQ(ucsName(), "Elevation");
    ads_point local = {10, 20, 0}, world;
    acdbUcs2Wcs(local, world, false);
    EXPECT_NEAR(world[0], 110, 1e-9);
    EXPECT_NEAR(world[1], 0, 1e-9);
    EXPECT_NEAR(world[2], 20, 1e-9);
    EXPECT_FALSE(aced::restoreNamedUcs("nowhere"));
    EXPECT_EQ(ucsName(), "Elevation");

    AcGeMatrix3d skewed;
    skewed.setCoordSystem(AcGePoint3d::kOrigin, AcGeVector3d(2, 0, 0), AcGeVector3d::kYAxis, AcGeVector3d::kZAxis);
    EXPECT_FALSE(acedSetCurrentUCS(skewed));
    AcGeMatrix3d moved;
    moved.setToTranslation(AcGeVector3d(0, 0, 3300));
    EXPECT_TRUE(acedSetCurrentUCS(moved));
    EXPECT_EQ(ucsName(), "");
    AcGeMatrix3d current;
    acedGetCurrentUCS(current);
    EXPECT_TRUE(current.isEqualTo(moved));
    // Saving again under the name replaces the record's values: one record of it.
    run({"ucs s elevation"});
    AcDbUCSTable* table = nullptr;
    ASSERT_EQ(acdbHostApplicationServices()->workingDatabase()->getUCSTable(table), Acad::eOk);
    int records = 0;
    for (const AcDbObjectId& id : table->recordIds()) records += id.isErased() ? 0 : 1;
    AcDbUCSTableRecord* record = nullptr;
    ASSERT_EQ(table->getAt("Elevation", record, AcDb::kForRead), Acad::eOk);
    table->close();
    EXPECT_EQ(record->origin(), AcGePoint3d(0, 0, 3300));
    record->close();
    EXPECT_EQ(records, 1);
}

// LINETYPE run by a module: "L", a name and the default file; a name the file lacks
// is named and the call answers RTREJ, so the caller can tell.
TEST_F(HostPiecesTest, LinetypeLoadsFromTheDefaultFileOfTheSupportFolders) {
    pv::test::TempDir dir;
    dir.Write("pv.lin", "*PV_DASHLINE,Guide\nA,300,-150\n");
    acdbHostApplicationServices()->setSupportFolders({dir.path().string()});
    takeTranscript();
    EXPECT_EQ(acedCommand(RTSTR, "LINETYPE", RTSTR, "L", RTSTR, "PV_DASHLINE", RTSTR, "", RTSTR, "", 0), RTNORM);
    EXPECT_EQ(acedCommand(RTSTR, "LINETYPE", RTSTR, "L", RTSTR, "PV_NOSUCH", RTSTR, "", RTSTR, "", 0), RTREJ);
    const std::string transcript = takeTranscript();
    EXPECT_NE(transcript.find("Line type \"PV_DASHLINE\" loaded.\n"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("Line type \"PV_NOSUCH\" is not in \"pv.lin\".\n"), std::string::npos) << transcript;
    AcDbLinetypeTable* table = nullptr;
    ASSERT_EQ(acdbHostApplicationServices()->workingDatabase()->getLinetypeTable(table), Acad::eOk);
    EXPECT_TRUE(table->has("PV_DASHLINE"));
    EXPECT_FALSE(table->has("PV_NOSUCH"));
    table->close();
    // Without the file in any support folder the load fails with the reason.
    acdbHostApplicationServices()->setSupportFolders({});
    EXPECT_EQ(acedCommand(RTSTR, "LINETYPE", RTSTR, "L", RTSTR, "PV_DASHLINE", RTSTR, "", RTSTR, "", 0), RTREJ);
    EXPECT_NE(takeTranscript().find("Cannot find the line-type file \"pv.lin\".\n"), std::string::npos);
}

// The current line type goes to what the drawing commands make.
TEST_F(HostPiecesTest, DrawingCommandsTakeTheCurrentLinetype) {
    pv::test::TempDir dir;
    dir.Write("pv.lin", "*PV_DASHLINE,Guide\nA,300,-150\n");
    acdbHostApplicationServices()->setSupportFolders({dir.path().string()});
    run({"linetype l PV_DASHLINE", "", "s", "PV_DASHLINE", "", "line 0,0 10,0", "", "circle 0,0 5"});
    ads_name last;
    AcDbObjectId id;
    ASSERT_EQ(acdbEntLast(last), RTNORM);
    acdbGetObjectId(id, last);
    AcDbEntity* circle = nullptr;
    ASSERT_EQ(acdbOpenAcDbEntity(circle, id, AcDb::kForRead), Acad::eOk);
    ACHAR* name = circle->linetype();
    EXPECT_STREQ(name, "PV_DASHLINE");
    acutDelString(name);
    circle->close();
}

// A bar of the main window worked by "@window" lines between commands and while a
// prompt waits, which then asks again; a window that is not there stops the run.
TEST_F(HostPiecesTest, WindowDirectivesWorkABarWhileACommandWaits) {
    CWnd bar;
    ASSERT_TRUE(bar.Create("Bar", "显示控制", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 600), acedGetAcadFrame(), 7));
    CButton toggle;
    ASSERT_TRUE(toggle.Create("切换", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 0, 50, 20), &bar, 55));
    run({"@window 显示控制 check 55", "askpoint", "@window 显示控制 uncheck 55", "1,2"});
    EXPECT_EQ(toggle.GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(takeTranscript(),
              "@window 显示控制 check 55\nCommand: askpoint\nPoint: @window 显示控制 uncheck 55\nPoint: 1,2\n"
              "got 1,2\n");
    answer({"askpoint", "@window 没有的窗口 click 1", "1,2"});
    EXPECT_FALSE(AcEdCommandRunner::instance().runInput());
    EXPECT_EQ(takeFault(), "no window 没有的窗口 is open");
    bar.DestroyWindow();
}

}  // namespace
