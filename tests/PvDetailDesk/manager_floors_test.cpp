// Redrawing an equipment's graphic in a project of two floors: the new block reaches
// the open drawing (the current floor's) and the other floor's drawing file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "PvDetailDesk/EquipMngDlg.h"
#include "PvProjectStore/FloorData.h"
#include "PvProjectStore/Project.h"
#include "acdb/host_services.h"
#include "editor_fixture.h"
#include "gallery_fixture.h"
#include "gallery_rules.h"
#include "mfc/dialog_driver.h"
#include "project_fixture.h"
#include "win32/message_sink.h"

using namespace gallerytest;
namespace fs = std::filesystem;

namespace {

// The drawing editor of the host, set up and torn down by the floors test.
struct Editor : EditorTest {
    using EditorTest::addLine;
    using EditorTest::answer;
    using EditorTest::SetUp;
    using EditorTest::TearDown;
    void TestBody() override {}
};

// A project of the template with the floors "1" (current, its drawing open) and "2"
// (its drawing a file beside the project), and the manager over the fixture gallery
// with LD10 selected.
class FloorsTest : public pv::test::ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        const fs::path project = NewProject();
        projectFolder_ = project.parent_path().string();
        SetFloors({{"1", "1.dwg"}, {"2", "2.dwg"}});
        ASSERT_TRUE(CIProject::SetCurFloor("1"));
        WriteDrawing(FloorFile("2"), {{"其它", 5}});

        editor_.SetUp();
        equ_ = MakeGallery(dir_, "equ", true);
        fs::create_directories(dir_.path() / "tmp");
        setenv("TMPDIR", (dir_.path() / "tmp").c_str(), 1);
        dialog_.SetPlaces({dir_.File("sys").c_str(), projectFolder_.c_str(), equ_.c_str()});
        ASSERT_TRUE(dialog_.CreateHidden());
        CPvTreeCtrl& tree = dialog_.Tree();
        ASSERT_TRUE(tree.SelectItem(tree.GetItemByDir("设备库\\" + kHolder)));
        dialog_.List().SetItemState(0, 0, LVIS_SELECTED);
        dialog_.List().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        // The new graphic: a line 50 long.
        Editor::addLine(AcGePoint3d(10, 10, 0), AcGePoint3d(60, 10, 0));
    }
    void TearDown() override {
        dialog_.DestroyWindow();
        unsetenv("TMPDIR");
        editor_.TearDown();
    }

    std::string FloorFile(const char* name) const { return projectFolder_ + "/" + name + ".dwg"; }

    // The project's floors: names and drawing file names.
    static void SetFloors(const std::vector<std::pair<const char*, const char*>>& names) {
        FloorInfoArray floors;
        for (const auto& [name, file] : names) {
            auto* floor = new FloorItemInfo;
            floor->m_strName = name;
            floor->m_strFileName = file;
            floors.Add(floor);
        }
        ASSERT_TRUE(CIFloorData::SetAllFloorInfo(floors));
        CIFloorData::DeleteFloorInfo(floors);
    }

    // Redraws the selected equipment's 2D graphic from the line of the set-up.
    void Redraw2d() {
        Editor::answer({"w 0,0 70,20", "", "10,10"});
        pv::ui::QueuedDialogBackend backend;
        backend.Queue([](pv::ui::DialogDriver& driver) { driver.Ok(); });
        pv::ui::ScopedDialogBackend scope(backend);
        dialog_.SendMessage(WM_COMMAND, gallery::cmd::kListEdit2d);
    }

    // The blocks of the open drawing, read back from a copy written for the purpose.
    std::vector<std::pair<std::string, int>> OpenDrawingBlocks() const {
        const std::string copy = (dir_.path() / "open_copy.dwg").string();
        EXPECT_EQ(acdbHostApplicationServices()->workingDatabase()->saveAs(copy.c_str()), Acad::eOk);
        return ReadDrawingBlocks(copy);
    }

    Editor editor_;
    pv::test::TempDir dir_;
    std::string projectFolder_, equ_;
    CEquipMngDlg dialog_;
    pv::ui::RecordingMessageSink sink_;
    pv::ui::ScopedMessageSink scope_{sink_};
};

}  // namespace

TEST_F(FloorsTest, TheRedrawnGraphicReachesTheOpenDrawingAndTheOtherFloorsFile) {
    Redraw2d();

    const std::string block = (kHolderKey + "$4@0").str();
    EXPECT_EQ(OpenDrawingBlocks(), (std::vector<std::pair<std::string, int>>{{block, 50}}));
    EXPECT_EQ(ReadDrawingBlocks(FloorFile("2")), (std::vector<std::pair<std::string, int>>{{"其它", 5}, {block, 50}}));
    // The open drawing is the current floor's: no file is written for floor 1.
    EXPECT_FALSE(fs::exists(FloorFile("1")));
}

// The template's floors "0" and "1" share main.dwg, the drawing open with work not saved
// yet: the pass saves the open drawing (with that work) and never writes its file from
// the last saved copy.
TEST_F(FloorsTest, FloorsSharingTheOpenDrawingsFileGetTheOpenDrawingSaved) {
    SetFloors({{"0", "main.dwg"}, {"1", "main.dwg"}});
    const std::string main = projectFolder_ + "/main.dwg";
    AcDbDatabase* open = acdbHostApplicationServices()->workingDatabase();
    ASSERT_EQ(open->saveAs(main.c_str()), Acad::eOk);
    Editor::addLine(AcGePoint3d(100, 100, 0), AcGePoint3d(200, 100, 0));  // not saved yet
    Redraw2d();

    const std::string onDisk = pv::test::TempDir::Read(main);
    const std::string block = (kHolderKey + "$4@0").str();
    EXPECT_EQ(ReadDrawingBlocks(main), (std::vector<std::pair<std::string, int>>{{block, 50}}));
    const std::string copy = (dir_.path() / "open_copy.dwg").string();
    ASSERT_EQ(open->saveAs(copy.c_str()), Acad::eOk);
    EXPECT_TRUE(onDisk == pv::test::TempDir::Read(copy)) << "the file holds the open drawing as it stands";
    EXPECT_TRUE(sink_.Texts().empty());
}
