/*
 * Checks that the slide maker pictures only the chosen entities and then puts the drawing, the
 * view and the settings back. The marker and the hiding of other entities exist only while MSLIDE
 * runs, so a Watcher records them as that command starts. MakeSlide wraps the maker in a temporary
 * command and returns the record in a Seen. Tests check that record and the written file, then
 * call ExpectDrawingRestored, which compares with the before_ list taken at the end of SetUp.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PvDetailDesk/EntsToSld.h"
#include "PvWidgets/SldFileData.h"
#include "SlideFile/SlideRaster.h"
#include "acdb/block_table.h"
#include "acdb/database.h"
#include "acdb/host_services.h"
#include "acdb/open_object.h"
#include "acdbgeom/polyline.h"
#include "aced/command_runner.h"
#include "aced/command_stack.h"
#include "aced/system_variables.h"
#include "aced/view.h"
#include "acsolid/solid3d.h"
#include "editor_fixture.h"
#include "temp_dir.h"

namespace {

AcDbDatabase* Db() { return acdbHostApplicationServices()->workingDatabase(); }

// Lists the entities that can be opened, in the order of the block record. Erased ones fail to
// open and are skipped, so a marker that was drawn and erased again does not count, and two lists
// can be compared whole.
std::vector<AcDbObjectId> ModelSpace() {
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, Db()->modelSpaceId(), AcDb::kForRead), Acad::eOk);
    std::vector<AcDbObjectId> ids;
    for (const AcDbObjectId& id : space->entityIds()) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        ids.push_back(id);
        entity->close();
    }
    space->close();
    return ids;
}

// Reads the entity's own visibility flag, which says nothing about whether the current view
// reaches it.
bool Visible(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
    const bool visible = entity->visibility() == AcDb::kVisible;
    entity->close();
    return visible;
}

AcDbExtents Extents(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    EXPECT_EQ(acdbOpenObject(entity, id, AcDb::kForRead), Acad::eOk);
    AcDbExtents box;
    entity->getGeomExtents(box);
    entity->close();
    return box;
}

// What the drawing and the view were while MSLIDE ran.
struct Seen {
    AcGeVector3d direction;
    std::vector<AcDbObjectId> visible;
    std::vector<AcDbExtents> markers;
    // Stays -1 if MSLIDE never started, a value that FILEDIA itself does not take.
    short filedia = -1;
};

// Markers are recognised by difference: whatever is in model space when MSLIDE starts but not in
// the list given to the constructor was added by the slide maker.
class Watcher : public AcEditorReactor {
public:
    explicit Watcher(std::vector<AcDbObjectId> before) : before_(std::move(before)) {}
    void commandWillStart(const ACHAR* name) override {
        // The test's own MAKESLIDE command is announced here too and must not be recorded.
        if (std::string(name) != "MSLIDE") return;
        seen.direction = AcEdView::instance().viewDirection();
        seen.filedia = aced::shortVariable("FILEDIA");
        for (const AcDbObjectId& id : ModelSpace()) {
            if (Visible(id)) seen.visible.push_back(id);
            if (std::find(before_.begin(), before_.end(), id) == before_.end()) seen.markers.push_back(Extents(id));
        }
    }
    Seen seen;

private:
    std::vector<AcDbObjectId> before_;
};

// A 2000 x 1000 outline from the origin, a line inside its area that is not part of
// the slide, one far away, and an invisible one inside the area.
class SlideMakerTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        auto* outline = new AcDbPolyline;
        const AcGePoint2d corners[] = {{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}};
        for (unsigned int i = 0; i < 4; ++i) outline->addVertexAt(i, corners[i]);
        outline->setClosed(true);
        AcDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(acdbOpenObject(space, Db()->modelSpaceId(), AcDb::kForWrite), Acad::eOk);
        ASSERT_EQ(space->appendAcDbEntity(outline_, outline), Acad::eOk);
        // Appending hands the polyline to the database but leaves it open, so it still has to be
        // closed here.
        outline->close();
        space->close();
        inside_ = addLine(AcGePoint3d(100, 100, 0), AcGePoint3d(300, 200, 0));
        far_ = addLine(AcGePoint3d(90000, 90000, 0), AcGePoint3d(90001, 90000, 0));
        hidden_ = addLine(AcGePoint3d(500, 500, 0), AcGePoint3d(600, 500, 0));
        AcDbEntity* entity = nullptr;
        ASSERT_EQ(acdbOpenObject(entity, hidden_, AcDb::kForWrite), Acad::eOk);
        entity->setVisibility(AcDb::kInvisible);
        entity->close();
        // Has to follow the last entity added: one missing from this list would be taken for a
        // marker.
        before_ = ModelSpace();
        // Parks the view at the far line, 5 units high. The slide maker must therefore find the
        // outline by itself, and a view that is not put back is noticed.
        AcEdView::instance().setCenter(AcGePoint3d(90000, 90000, 0));
        AcEdView::instance().setHeight(5);
    }

    // Runs the slide maker inside a command, as the gallery does; its answer.
    bool MakeSlide(const std::string& file, bool is2d, Seen& seen, int mode = 0) {
        // A command is registered as a plain function pointer, so its lambda cannot capture. It
        // reaches this call's locals through a static function object instead, which is refilled
        // on each call and must not run after MakeSlide returns.
        static std::function<void()> body;
        bool made = false;
        AcDbObjectIdArray ids;
        ids.append(outline_);
        // 1000, 500 is the middle of the outline. The marker is centred there: its left end is
        // expected at 1000 - r.
        body = [&] { made = CEntsToSld(ids).PickEntsToSld(file.c_str(), 1000, 500, 0, mode, is2d); };
        acedRegCmds->addCommand("GALLERY_TEST", "MAKESLIDE", "MAKESLIDE", ACRX_CMD_MODAL, [] { body(); });
        Watcher watcher(before_);
        acedEditor->addReactor(&watcher);
        EXPECT_EQ(acedCommand(RTSTR, "MAKESLIDE", RTNONE), RTNORM);
        // The watcher lives on this stack frame, so the editor must let go of it before the
        // function returns.
        acedEditor->removeReactor(&watcher);
        acedRegCmds->removeGroup("GALLERY_TEST");
        seen = watcher.seen;
        return made;
    }

    void ExpectDrawingRestored() {
        EXPECT_EQ(ModelSpace(), before_);  // the marker is gone
        EXPECT_TRUE(Visible(outline_));
        EXPECT_TRUE(Visible(inside_));
        EXPECT_TRUE(Visible(far_));
        // Was invisible from the start and must remain so; showing every entity again would be
        // wrong.
        EXPECT_FALSE(Visible(hidden_));
        EXPECT_EQ(AcEdView::instance().center(), AcGePoint3d(90000, 90000, 0));
        EXPECT_EQ(AcEdView::instance().viewDirection(), AcGeVector3d(0, 0, 1));
        // No earlier view may be left to go back to, so the maker's zooming must not show up in
        // the user's view history.
        EXPECT_FALSE(AcEdView::instance().zoomPrevious());
        EXPECT_EQ(aced::shortVariable("FILEDIA"), 1);
        // The work leaves no undo step behind, and recording is on again afterwards.
        EXPECT_EQ(Db()->undoStepCount(), 0);
        EXPECT_TRUE(Db()->undoRecording());
    }

    pv::test::TempDir dir_;
    AcDbObjectId outline_, inside_, far_, hidden_;
    std::vector<AcDbObjectId> before_;
};

}  // namespace

TEST_F(SlideMakerTest, A2dSlideLooksDownZWithACrossOfAThirtiethOfTheHeight) {
    Seen seen;
    // The blank in the folder name checks that the path reaches MSLIDE in one piece.
    const std::string file = dir_.File("with blanks/temp");
    std::filesystem::create_directories(dir_.path() / "with blanks");
    ASSERT_TRUE(MakeSlide(file, true, seen));
    EXPECT_EQ(seen.direction, AcGeVector3d(0, 0, 1));
    // With FILEDIA at 0 MSLIDE takes the file name from the command line and opens no file dialog.
    EXPECT_EQ(seen.filedia, 0);
    // Only the outline, the marker and what lies outside the view showed.
    EXPECT_EQ(std::count(seen.visible.begin(), seen.visible.end(), inside_), 0);
    EXPECT_EQ(std::count(seen.visible.begin(), seen.visible.end(), far_), 1);
    ASSERT_EQ(seen.markers.size(), 2u);
    // The smaller side is 1000, so r is 33.3. The cross is a horizontal line and then a vertical
    // one, each 2r = 66.7 long.
    const double r = 1000.0 / 30;
    EXPECT_NEAR(seen.markers[0].maxPoint().x - seen.markers[0].minPoint().x, 2 * r, 1e-9);
    EXPECT_NEAR(seen.markers[1].maxPoint().y - seen.markers[1].minPoint().y, 2 * r, 1e-9);
    EXPECT_NEAR(seen.markers[0].minPoint().x, 1000 - r, 1e-9);
    ExpectDrawingRestored();

    // The picture of the slide shows the outline: the rows of its long edges are inked
    // along the whole outline, and the inside is paper but for the marker.
    CSldFileData slide;
    ASSERT_TRUE(slide.ReadSldFile((file + ".sld").c_str()));
    ASSERT_TRUE(slide.SavePng(dir_.File("temp.png").c_str()));
    const pv::slide::Raster raster = pv::slide::Rasterize(slide.Slide());
    // The bounds start inside out, so the first inked pixel sets all four.
    int left = raster.width, right = -1, top = raster.height, bottom = -1, inked = 0;
    for (int y = 0; y < raster.height; ++y)
        for (int x = 0; x < raster.width; ++x)
            if (raster.at(x, y) != pv::slide::kPaper) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
                ++inked;
            }
    const int width = right - left, height = bottom - top;
    EXPECT_NEAR(static_cast<double>(width) / height, 2.0, 0.02);
    EXPECT_GT(width, 900);  // the view fits the outline
    // A closed frame one pixel thick covers exactly 2 * (width + height) pixels, with both
    // measured as differences between edge pixels.
    EXPECT_GE(inked, 2 * (width + height));
    // Each line of the cross is 1/30 of the width, 66.7 of 2000, so the two take about 60 pixels
    // at a width of 900. The limit allows twice that and 16 more, far too little for a filled
    // inside.
    EXPECT_LT(inked, 2 * (width + height) + 4 * width / 30 + 16);
}

TEST_F(SlideMakerTest, A3dSlideLooksFromTheSouthEastAboveWithASphereOfHalfTheSize) {
    Seen seen;
    ASSERT_TRUE(MakeSlide(dir_.File("temp3d"), false, seen, 1));  // the typed-input mode makes it at once too
    EXPECT_EQ(seen.direction, AcGeVector3d(1, -1, 1).normal());
    ASSERT_EQ(seen.markers.size(), 1u);
    // 1000 / 30 / 2 gives 16.7. The top of the sphere is expected at that same z, so its centre
    // lies on the plane of the outline.
    const double radius = 1000.0 / 30 / 2;
    EXPECT_NEAR(seen.markers[0].maxPoint().x - seen.markers[0].minPoint().x, 2 * radius, 1e-6);
    EXPECT_NEAR(seen.markers[0].maxPoint().z, radius, 1e-6);
    EXPECT_TRUE(std::filesystem::exists(dir_.File("temp3d.sld")));
    ExpectDrawingRestored();
}

TEST_F(SlideMakerTest, ASlideThatCannotBeWrittenIsReportedAndTheDrawingComesBackAllTheSame) {
    Seen seen;
    // The folder does not exist and is not made, so MSLIDE has nowhere to write.
    EXPECT_FALSE(MakeSlide(dir_.File("missing/temp"), true, seen));
    EXPECT_FALSE(std::filesystem::exists(dir_.File("missing/temp.sld")));
    ExpectDrawingRestored();
}

TEST(SlideMarker, IsAThirtiethOfTheSmallerExtent) {
    EXPECT_DOUBLE_EQ(CEntsToSld::MarkerSize({0, 0, 0}, {2000, 1000, 0}), 1000.0 / 30);
    // Only x and y count: the z extent of 5 is the smallest here, yet the result is 300 / 30 = 10.
    EXPECT_DOUBLE_EQ(CEntsToSld::MarkerSize({0, 0, 0}, {300, 900, 5}), 300.0 / 30);
    EXPECT_DOUBLE_EQ(CEntsToSld::MarkerSize({-5, -5, 0}, {5, 5, 0}), 10.0 / 30);
}
