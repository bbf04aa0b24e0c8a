/*
 * Runs the manager's 2D redraw command from start to end, once with the pick cancelled and once
 * accepted, and compares the gallery files, the dialog and the project's change flag with their
 * state before. The command finishes inside SendMessage, so the editor's answers and the reply to
 * the dialog it raises have to be queued before the message is sent.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "PvDetailDesk/EquipMngDlg.h"
#include "PvProjectStore/Project.h"
#include "editor_fixture.h"
#include "gallery_fixture.h"
#include "gallery_rules.h"
#include "mfc/dialog_driver.h"
#include "win32/message_sink.h"

using namespace gallerytest;

namespace {

// The manager over the fixture gallery, LD10 selected, and in the current drawing a
// line 50 long to draw new graphics from.
class GraphicsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        equ_ = MakeGallery(dir_, "equ", true);
        std::filesystem::create_directories(dir_.path() / "tmp");
        setenv("TMPDIR", (dir_.path() / "tmp").c_str(), 1);
        dialog_.SetPlaces({dir_.File("sys").c_str(), dir_.File("prj").c_str(), equ_.c_str()});
        ASSERT_TRUE(dialog_.CreateHidden());
        CPvTreeCtrl& tree = dialog_.Tree();
        ASSERT_TRUE(tree.SelectItem(tree.GetItemByDir("设备库\\" + kHolder)));
        // Row 0 is deselected first so that row 1, LD10, is the single selection.
        dialog_.List().SetItemState(0, 0, LVIS_SELECTED);
        dialog_.List().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        dialog_.ShowSlidesAt(1);
        addLine(AcGePoint3d(10, 10, 0), AcGePoint3d(60, 10, 0));
        // Cleared last, so a flag found set in a test comes from the command and not from this
        // set-up.
        CIProject::SetFlagEquChange(false);
    }
    void TearDown() override {
        // The window is destroyed before the editor it draws from is torn down.
        dialog_.DestroyWindow();
        unsetenv("TMPDIR");
        EditorTest::TearDown();
    }

    pv::test::TempDir dir_;
    std::string equ_;
    CEquipMngDlg dialog_;
    // Declared before the scope that refers to it, so it is built earlier and outlives it.
    pv::ui::RecordingMessageSink sink_;
    pv::ui::ScopedMessageSink scope_{sink_};
};

}  // namespace

TEST_F(GraphicsTest, ACancelledPickBringsTheDialogBackUnchanged) {
    const std::string drawing = pv::test::TempDir::Read(equ_ + "/1$1$1.dwg");
    // One empty answer ends the pick with nothing chosen.
    answer({""});
    dialog_.SendMessage(WM_COMMAND, gallery::cmd::kListEdit2d);
    EXPECT_TRUE(dialog_.IsWindowVisible());
    EXPECT_EQ(dialog_.List().GetNextItem(-1, LVNI_SELECTED), 1);
    // "4" is the node index of LD10, which names its slide.
    EXPECT_EQ(dialog_.View3d().CurrentSlide()->GetName(), "4");
    EXPECT_EQ(pv::test::TempDir::Read(equ_ + "/1$1$1.dwg"), drawing);
    EXPECT_FALSE(CIProject::GetFlagEquChange());
}

TEST_F(GraphicsTest, AnAcceptedPickShowsTheNewThumbnailAndMarksTheGalleryChanged) {
    const auto before = ReadLibrary(equ_ + "/1$1$1@2d.slb");
    // The window from 0,0 to 70,20 encloses the line from 10,10 to 60,10, the empty answer ends
    // the selection, and 10,10 is the line's start.
    answer({"w 0,0 70,20", "", "10,10"});
    pv::ui::QueuedDialogBackend backend;
    backend.Queue([](pv::ui::DialogDriver& driver) { driver.Ok(); });
    pv::ui::ScopedDialogBackend scope(backend);
    dialog_.SendMessage(WM_COMMAND, gallery::cmd::kBarEdit2d);
    const auto after = ReadLibrary(equ_ + "/1$1$1@2d.slb");
    // Stops the test before the indexing below could run past the end; entry 0 belongs to LD5 and
    // must stay, entry 1 to LD10.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_NE(after[1], before[1]);
    EXPECT_EQ(dialog_.View2d().GetCurrent(), 1);
    EXPECT_TRUE(dialog_.IsWindowVisible());
    EXPECT_TRUE(CIProject::GetFlagEquChange());
}
