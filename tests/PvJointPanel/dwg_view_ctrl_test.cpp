// The drawing preview: loading drawing files, framing them, the first view's direction,
// unreadable files, and panning, orbiting and zooming with the mouse.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "PvJointPanel/DwgViewCtrl.h"
#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acdb/viewport_table.h"
#include "acdbgeom/block_reference.h"
#include "acdbgeom/line.h"
#include "aced/view.h"
#include "mfc/dialog_driver.h"
#include "acgs/gs_view.h"
#include "temp_dir.h"
#include "win32/message_sink.h"

namespace {

using Segment = std::pair<AcGePoint3d, AcGePoint3d>;

// One absolute tolerance serves both drawing units and device pixels, so expected values are
// written as exact expressions such as 105.0 / 1.5 and not as rounded decimals.
constexpr double kTolerance = 1e-6;

// Gives the tests the control's own state.
class ProbeViewCtrl : public CDwgViewCtrl {
public:
    // Null until the first Init and again after Clear.
    AcGsView* View() const { return m_pView; }
    AcDbDatabase* Database() const { return m_pDb; }
};

// Returns void because the ASSERT_ macros need it. A failed one leaves only this function, and the
// caller carries on.
void AppendLines(AcDbDatabase& db, const std::vector<Segment>& lines) {
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    for (const auto& [from, to] : lines) {
        auto* line = new AcDbLine(from, to);
        ASSERT_EQ(space->appendAcDbEntity(line), Acad::eOk);
        // Once appended, the line belongs to the database, so it is closed here and not deleted.
        line->close();
    }
    space->close();
}

void ExpectPoint(const AcGePoint3d& actual, double x, double y, double z = 0.0) {
    EXPECT_NEAR(actual.x, x, kTolerance);
    EXPECT_NEAR(actual.y, y, kTolerance);
    EXPECT_NEAR(actual.z, z, kTolerance);
}

void ExpectVector(const AcGeVector3d& actual, double x, double y, double z) {
    EXPECT_NEAR(actual.x, x, kTolerance);
    EXPECT_NEAR(actual.y, y, kTolerance);
    EXPECT_NEAR(actual.z, z, kTolerance);
}

// Takes the point by value because transformBy changes it in place. In the result y grows
// downwards, as in mouse coordinates, so the two can be compared directly.
AcGePoint3d ToDevice(const AcGsView& view, AcGePoint3d world) { return world.transformBy(view.worldToDeviceMatrix()); }

// Puts x in the low word and y in the high word, the layout shared by the mouse messages and
// WM_SIZE, where the pair is width and height.
LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

// A null instance asks for the system's shared cursors. Loading one again gives the same handle,
// which is why the tests can compare handles.
HCURSOR CursorOf(UINT resourceId) { return LoadCursor(nullptr, MAKEINTRESOURCE(resourceId)); }

// A 200 x 100 pixel preview in a host window, the host's own drawing looking down.
class DwgViewCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        acdbHostApplicationServices()->setWorkingDatabase(&hostDb_);
        // The view is a single instance that outlives the fixture, so a centre set by one test
        // would otherwise carry over into the next.
        AcEdView::instance().reset();
        ASSERT_TRUE(host_.Create("Host", "", WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
        // Without a border style the whole rectangle, 10 to 210 by 10 to 110, is client area,
        // which gives the 200 x 100 pixels the expected values rest on.
        ASSERT_TRUE(
            view_.Create(AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 210, 110), &host_, 1000));
    }
    void TearDown() override {
        view_.DestroyWindow();
        host_.DestroyWindow();
        // Unset before the fixture's members are destroyed, or the global pointer would outlive
        // hostDb_.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    }

    // The database ends with this function, so the control can get the lines only from the saved
    // file. A failed save is recorded, but the path is still returned.
    std::string SaveDrawing(const char* name, const std::vector<Segment>& lines) {
        AcDbDatabase db;
        AppendLines(db, lines);
        const std::string path = dir_.File(name);
        EXPECT_EQ(db.saveAs(path.c_str()), Acad::eOk);
        return path;
    }
    // A 100 x 50 frame of two lines from the origin.
    std::string SaveFrame() {
        return SaveDrawing("frame.dwg", {{AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)},
                                         {AcGePoint3d(100, 0, 0), AcGePoint3d(100, 50, 0)}});
    }
    // Dereferences without a check, so call it only after an Init; tests of the state without a
    // view use view_.View() instead.
    AcGsView& View() { return *view_.View(); }
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) { return view_.SendMessage(message, wParam, lParam); }

    pv::test::TempDir dir_;
    AcDbDatabase hostDb_;
    CWnd host_;
    ProbeViewCtrl view_;
};

TEST_F(DwgViewCtrlTest, ZoomExtentsFramesTheDrawingFromAbove) {
    ASSERT_EQ(view_.Init(SaveFrame().c_str()), 1);
    view_.ZoomE();
    ExpectPoint(View().target(), 50, 25);
    ExpectPoint(View().position(), 50, 25, 1);
    ExpectVector(View().upVector(), 0, 1, 0);
    // The field is the extents plus five percent: 100 * 1.05 = 105 and 50 * 1.05 = 52.5. Its 2:1
    // shape matches the control's, so both directions fill equally.
    EXPECT_NEAR(View().fieldWidth(), 105.0, kTolerance);
    EXPECT_NEAR(View().fieldHeight(), 52.5, kTolerance);
    EXPECT_FALSE(View().isPerspective());

    // Both lines are drawn into the 200 x 100 viewport, the width deciding the scale.
    const acgs::Frame& frame = View().frame();
    ASSERT_EQ(frame.strokes.size(), 2u);
    const double scale = 200.0 / 105.0;
    // The line's start (0,0) lies 50 left of and 25 below the target. At about 1.905 pixels a unit
    // that is about (4.76, 97.62) in pixels, the 25 being added because device y grows downwards.
    ExpectPoint(frame.strokes[0].points.front(), 100 - 50 * scale, 50 + 25 * scale);
    ExpectPoint(frame.strokes[1].points.back(), 100 + 50 * scale, 50 - 25 * scale);
}

TEST_F(DwgViewCtrlTest, DialogDumpShowsWhatThePreviewShows) {
    const pv::ui::DialogDriver driver(host_);
    EXPECT_NE(driver.Dump().find("1000 drawing view \"\" empty"), std::string::npos) << driver.Dump();
    ASSERT_EQ(view_.Init(SaveFrame().c_str()), 1);
    view_.ZoomE();
    // The eye is printed relative to the target: the camera stands at (50,25,1), so the dump shows
    // (0,0,1).
    EXPECT_NE(driver.Dump().find(" strokes=2 target=(50,25,0) eye=(0,0,1) field=105x52.5"), std::string::npos)
        << driver.Dump();
}

TEST_F(DwgViewCtrlTest, FirstViewFollowsTheHostViewportUntilZoomExtents) {
    AcDbViewportTable* table = nullptr;
    ASSERT_EQ(hostDb_.getViewportTable(table, AcDb::kForRead), Acad::eOk);
    AcDbViewportTableRecord* active = nullptr;
    ASSERT_EQ(table->getAt("*Active", active, AcDb::kForWrite), Acad::eOk);
    table->close();
    active->setViewDirection(AcGeVector3d(1, -1, 1));
    active->setTarget(AcGePoint3d(99, 99, 99));  // the host's view centre wins
    active->close();
    AcEdView::instance().setCenter(AcGePoint3d(5, 6, 0));

    ASSERT_EQ(view_.Init(SaveFrame().c_str()), 1);
    ExpectPoint(View().target(), 5, 6);
    // Target plus the viewport's direction, not normalised: (5,6,0) + (1,-1,1) = (6,5,1). Only the
    // aim comes from the host; the field width below already follows the loaded drawing's extents.
    ExpectPoint(View().position(), 6, 5, 1);
    EXPECT_NEAR(View().fieldWidth(), 105.0, kTolerance);
    EXPECT_EQ(View().frame().strokes.size(), 2u);

    view_.ZoomE();
    ExpectVector(View().position() - View().target(), 0, 0, 1);
    ExpectVector(View().upVector(), 0, 1, 0);
}

TEST_F(DwgViewCtrlTest, EachDrawingIsFramedByItsOwnExtents) {
    // The larger frame is loaded first so that extents left over from it would show: joined with
    // the small drawing they would span -10 to 100 and give a width of 115.5, not 10.5.
    ASSERT_EQ(view_.Init(SaveFrame().c_str()), 1);
    view_.ZoomE();
    const std::string small = SaveDrawing(
        "small.dwg", {{AcGePoint3d(-10, 0, 0), AcGePoint3d(0, 0, 0)}, {AcGePoint3d(0, 0, 0), AcGePoint3d(0, 4, 0)}});
    ASSERT_EQ(view_.Init(small.c_str()), 1);
    view_.ZoomE();
    ExpectPoint(View().target(), -5, 2);
    EXPECT_NEAR(View().fieldWidth(), 10.5, kTolerance);
    EXPECT_NEAR(View().fieldHeight(), 4.2, kTolerance);
    EXPECT_EQ(View().frame().strokes.size(), 2u);
}

TEST_F(DwgViewCtrlTest, BlockReferenceCountsWithWhatItPlaces) {
    // Handed to the Init overload that takes a database, and not deleted here.
    auto* db = new AcDbDatabase;
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(db->getBlockTable(blocks, AcDb::kForWrite), Acad::eOk);
    auto* block = new AcDbBlockTableRecord;
    block->setName("POST");
    AcDbObjectId blockId;
    // Closing the table leaves the new record open, so the line can still be appended to it below.
    ASSERT_EQ(blocks->add(blockId, block), Acad::eOk);
    blocks->close();
    auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(2, 1, 0));
    ASSERT_EQ(block->appendAcDbEntity(line), Acad::eOk);
    line->close();
    block->close();
    AcDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
    auto* reference = new AcDbBlockReference(AcGePoint3d(10, 20, 0), blockId);
    reference->setScaleFactors(AcGeScale3d(3, 3, 3));
    ASSERT_EQ(space->appendAcDbEntity(reference), Acad::eOk);
    reference->close();
    space->close();

    ASSERT_EQ(view_.Init(db), 1);
    view_.ZoomE();
    // The 2 x 1 line scaled by 3 from (10,20) spans 10 to 16 and 20 to 23. That gives the centre
    // (13, 21.5) and, with the margin, 6 * 1.05 = 6.3 by 3 * 1.05 = 3.15.
    ExpectPoint(View().target(), 13, 21.5);
    EXPECT_NEAR(View().fieldWidth(), 6.3, kTolerance);
    EXPECT_NEAR(View().fieldHeight(), 3.15, kTolerance);
    EXPECT_EQ(View().frame().strokes.size(), 1u);
}

TEST_F(DwgViewCtrlTest, UnreadableDrawingIsReportedAndShowsNothing) {
    const std::string missing = dir_.File("missing.dwg");
    const std::string spoiled = dir_.Write("spoiled.dwg", "not a drawing");
    for (const std::string& path : {missing, spoiled}) {
        SCOPED_TRACE(path);
        // Each pass starts from a readable drawing, so the failing Init has something to replace.
        // The sink is installed only afterwards and must hold exactly the one message of that
        // failure.
        ASSERT_EQ(view_.Init(SaveFrame().c_str()), 1);
        pv::ui::RecordingMessageSink sink;
        pv::ui::ScopedMessageSink installed(sink);
        EXPECT_EQ(view_.Init(path.c_str()), 0);
        ASSERT_EQ(sink.Texts().size(), 1u);
        EXPECT_NE(sink.Texts()[0].find("无法读取图形文件：" + path), std::string::npos) << sink.Texts()[0];

        // An empty drawing in its place: nothing drawn, nothing of the last drawing's
        // extents, and the window still answers the mouse.
        ASSERT_NE(view_.View(), nullptr);
        ASSERT_NE(view_.Database(), nullptr);
        view_.ZoomE();
        EXPECT_TRUE(View().frame().strokes.empty());
        ExpectPoint(View().target(), 0, 0);
        // With no extents to frame, the field falls back to a width of 1 about the origin, which
        // keeps the zoom below well defined.
        EXPECT_NEAR(View().fieldWidth(), 1.0, kTolerance);
        EXPECT_EQ(Send(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), At(0, 0)), TRUE);
        EXPECT_NEAR(View().fieldWidth(), 1.0 / 1.5, kTolerance);
    }
    EXPECT_EQ(view_.Init(SaveFrame().c_str()), 1);
    EXPECT_EQ(View().frame().strokes.size(), 2u);
}

TEST_F(DwgViewCtrlTest, WheelForwardThenBackShowsThreeQuartersTheScale) {
    ASSERT_EQ(view_.Init(SaveFrame().c_str()), 1);
    view_.ZoomE();
    EXPECT_EQ(Send(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), At(50, 50)), TRUE);
    EXPECT_NEAR(View().fieldWidth(), 105.0 / 1.5, kTolerance);
    // The delta travels in the high word as an unsigned value and is read back as signed, hence
    // the cast. A notch back is not the inverse of a notch forward: 105 / 1.5 = 70, then 70 * 2 =
    // 140, which is 105 / 0.75.
    EXPECT_EQ(Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), At(50, 50)), TRUE);
    EXPECT_NEAR(View().fieldWidth(), 105.0 / 0.75, kTolerance);
}

TEST_F(DwgViewCtrlTest, MiddleDragPansTheDrawingWithTheMouse) {
    ASSERT_EQ(view_.Init(SaveFrame().c_str()), 1);
    view_.ZoomE();
    const AcGePoint3d grabbed(50, 25, 0);  // under the mouse at the viewport's centre
    ExpectPoint(ToDevice(View(), grabbed), 100, 50);

    Send(WM_MBUTTONDOWN, 0, At(100, 50));
    EXPECT_EQ(CWnd::GetCapture(), &view_);
    EXPECT_EQ(GetCursor(), CursorOf(CDwgViewCtrl::kPanCursorId));
    // The class cursor is cleared during the drag because Windows would otherwise restore it
    // whenever the mouse moves.
    EXPECT_EQ(GetClassLongPtr(view_.m_hWnd, GCLP_HCURSOR), 0u);
    Send(WM_MOUSEMOVE, 0, At(110, 70));
    // The two moves, (10,20) and then (20,-10), must add up to (30,10), so that the grabbed point
    // ends under the mouse whatever path it took.
    Send(WM_MOUSEMOVE, 0, At(130, 60));
    Send(WM_MBUTTONUP, 0, At(130, 60));
    ExpectPoint(ToDevice(View(), grabbed), 130, 60);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(GetClassLongPtr(view_.m_hWnd, GCLP_HCURSOR),
              reinterpret_cast<UINT_PTR>(CursorOf(CDwgViewCtrl::kDefaultCursorId)));

    // A move without a button held moves nothing and takes the focus for the wheel.
    host_.SetFocus();
    Send(WM_MOUSEMOVE, 0, At(10, 10));
    ExpectPoint(ToDevice(View(), grabbed), 130, 60);
    EXPECT_EQ(CWnd::GetFocus(), &view_);
}

TEST_F(DwgViewCtrlTest, LeftDragOrbitsOnTheTrackball) {
    ASSERT_EQ(view_.Init(SaveFrame().c_str()), 1);
    view_.ZoomE();
    host_.SetFocus();
    // Viewport 201 x 101 pixels: centre (100, 50), radius 40.4.
    Send(WM_LBUTTONDOWN, 0, At(100, 50));
    EXPECT_EQ(CWnd::GetFocus(), &view_);
    EXPECT_EQ(CWnd::GetCapture(), &view_);
    EXPECT_EQ(GetCursor(), CursorOf(CDwgViewCtrl::kOrbitCursorId));
    // Inside the circle both points lie on the sphere: a turn about the up direction by
    // asin of the cross product's length, the drawing turning with the mouse.
    Send(WM_MOUSEMOVE, 0, At(110, 50));
    // On the unit sphere the mouse goes from (0,0,1) to about (0.2475, 0, 0.9689). The cross
    // product's length is 0.2475, an angle of about 14.3 degrees. The camera swings to -X, the
    // opposite way, so that the drawing appears to follow the mouse.
    const double angle = std::asin(10 / 40.4);
    const AcGeVector3d eye = View().position() - View().target();
    ExpectVector(eye, -std::sin(angle), 0, std::cos(angle));
    ExpectPoint(View().target(), 50, 25);
    ExpectVector(View().upVector().normal(), 0, 1, 0);
    Send(WM_LBUTTONUP, 0, At(110, 50));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    // Upwards, the near side of the drawing rises: the camera goes south.
    view_.ZoomE();
    // ZoomE has just undone the previous orbit, so this drag starts from the view from above
    // again.
    Send(WM_LBUTTONDOWN, 0, At(100, 50));
    Send(WM_MOUSEMOVE, 0, At(100, 40));
    Send(WM_LBUTTONUP, 0, At(100, 40));
    ExpectVector(View().position() - View().target(), 0, -std::sin(angle), std::cos(angle));

    // Outside the circle the points are pulled onto its rim in the screen plane: a
    // quarter turn from right to top turns the drawing with it about the line of sight,
    // so world X points up.
    view_.ZoomE();
    // The points lie 60 right of and 50 above the centre, both beyond the radius of 40.4.
    Send(WM_LBUTTONDOWN, 0, At(160, 50));
    Send(WM_MOUSEMOVE, 0, At(100, 0));
    Send(WM_LBUTTONUP, 0, At(100, 0));
    ExpectVector(View().position() - View().target(), 0, 0, 1);
    ExpectVector(View().upVector().normal(), 1, 0, 0);
}

TEST_F(DwgViewCtrlTest, WithoutAViewMessagesChangeNothing) {
    EXPECT_EQ(view_.View(), nullptr);
    Send(WM_PAINT, 0, 0);
    Send(WM_SIZE, 0, At(300, 200));
    // The wheel message is reported as handled even though there is nothing to zoom.
    EXPECT_EQ(Send(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), At(0, 0)), TRUE);
    Send(WM_LBUTTONDOWN, 0, At(5, 5));
    Send(WM_MOUSEMOVE, 0, At(50, 50));
    Send(WM_LBUTTONUP, 0, At(50, 50));
    view_.ZoomE();
    EXPECT_EQ(view_.View(), nullptr);
    // The point lies outside the control and its host, yet the answer is still the client area.
    EXPECT_EQ(Send(WM_NCHITTEST, 0, At(500, 500)), HTCLIENT);
}

TEST_F(DwgViewCtrlTest, ResizeRefitsTheFrameAndClearReleasesTheDrawing) {
    ASSERT_EQ(view_.Init(SaveFrame().c_str()), 1);
    view_.ZoomE();
    // No ZoomE follows, so the field stays 105 x 52.5 and only its fit to the window changes. The
    // width would allow 400 / 105 = 3.81 pixels a unit, the height only 1.905, and the smaller
    // scale keeps everything visible.
    view_.MoveWindow(0, 0, 400, 100);
    Send(WM_PAINT, 0, 0);
    // The height decides now: 100 / 52.5 pixels a unit about the centre (200, 50).
    const double scale = 100.0 / 52.5;
    ExpectPoint(View().frame().strokes[0].points.front(), 200 - 50 * scale, 50 + 25 * scale);

    view_.Clear();
    EXPECT_EQ(view_.View(), nullptr);
    EXPECT_EQ(view_.Database(), nullptr);
    // The window outlives its drawing, so painting must also work after Clear.
    Send(WM_PAINT, 0, 0);
}

}  // namespace
