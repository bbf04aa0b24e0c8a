/*
 * Opens the gallery manager through the CIPVEquPic entry points and checks what each call returns,
 * which flags it sets and which node is shown first; the last tests export and import a node
 * description from inside the dialog. An entry call runs the dialog until it ends, so what is to
 * happen in it is queued beforehand. The queued functions store what they see in locals of the
 * test, which are checked once the call has returned.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "PvDetailData/EquipmentData.h"
#include "PvDetailDesk/IPVEquPic.h"
#include "PvWidgets/SldFileData.h"
#include "PvJointSchema/NodeTypeDesc.h"
#include "PvProjectStore/Project.h"
#include "XmlNodeStore/top_xml.h"
#include "gallery_rules.h"
#include "manager_fixture.h"
#include "mfc/dialog_driver.h"
#include "project_fixture.h"

using namespace gallerytest;
using Texts = std::vector<std::string>;

namespace {

// Plays one run of the gallery manager that an entry point opens.
class EntryTest : public ::testing::Test {
protected:
    // The function is copied into the queue, so a temporary lambda will do, but whatever it
    // captures by reference has to live until the entry call has run.
    void Play(std::function<void(pv::ui::DialogDriver&, CEquipMngDlg&)> play) {
        backend_.Queue(
            [play](pv::ui::DialogDriver& driver) { play(driver, *dynamic_cast<CEquipMngDlg*>(driver.Dialog())); });
    }
    pv::ui::QueuedDialogBackend backend_;
    // Declared after the backend it refers to, so it is destroyed first; the message sink and its
    // scope keep the same order.
    pv::ui::ScopedDialogBackend scope_{backend_};
    pv::ui::RecordingMessageSink sink_;
    pv::ui::ScopedMessageSink sinkScope_{sink_};
};

}  // namespace

TEST_F(EntryTest, EscapeGivesNothingAndEnterThePreselectedKey) {
    Play([](pv::ui::DialogDriver& driver, CEquipMngDlg&) { driver.Cancel(); });
    EXPECT_EQ(CIPVEquPic::ShowEquipMngDlg("", 0, "1$1$1$2"), "");
    Play([](pv::ui::DialogDriver& driver, CEquipMngDlg&) { driver.Close(); });
    EXPECT_EQ(CIPVEquPic::ShowEquipMngDlgEdit("", 0, "1$1$1$2"), "");
    Play([](pv::ui::DialogDriver& driver, CEquipMngDlg&) { driver.Ok(); });
    // With 1 as second argument the call is for choosing, and Enter returns the key passed in; the
    // cancelled and closed runs above return an empty key.
    EXPECT_EQ(CIPVEquPic::ShowEquipMngDlg("", 1, "1$1$1$2"), "1$1$1$2");
}

TEST_F(EntryTest, EachFormSetsItsFlags) {
    using namespace gallery::cmd;
    struct Seen {
        bool readOnly = false, noGraphics = false;
        std::vector<std::optional<bool>> graphics;
    } seen;
    const auto look = [&seen](pv::ui::DialogDriver& driver, CEquipMngDlg& dialog) {
        seen.readOnly = dialog.m_bReadOnly;
        seen.noGraphics = dialog.m_bNoGraphicsEdit;
        // The same function plays all three runs, so the states of the run before have to go.
        seen.graphics.clear();
        for (UINT command : {kListEdit2d, kListEdit3d, kView2dEdit, kView3dEdit})
            seen.graphics.push_back(dialog.CommandState(command));
        driver.Cancel();
    };
    Play(look);
    CIPVEquPic::ShowEquipMngDlg("", true, 0, "");
    EXPECT_TRUE(seen.readOnly);
    EXPECT_TRUE(seen.noGraphics);
    // One entry for each of the four commands asked above, all disabled.
    EXPECT_EQ(seen.graphics, (std::vector<std::optional<bool>>(4, false)));
    Play(look);
    CIPVEquPic::ShowEquipMngDlg("", false, 0, "");
    EXPECT_TRUE(seen.readOnly);
    // Read-only and graphics editing are separate: this form keeps the gallery read-only yet
    // leaves the four graphics commands enabled.
    EXPECT_EQ(seen.graphics, (std::vector<std::optional<bool>>(4, true)));
    Play(look);
    CIPVEquPic::ShowEquipMngDlgEdit("", 0, "");
    EXPECT_FALSE(seen.readOnly);
    EXPECT_FALSE(seen.noGraphics);
}

TEST_F(EntryTest, ACancelledThreeDChoiceLeavesEveryOutputAsItWas) {
    backend_.Queue([](pv::ui::DialogDriver& driver) { driver.Cancel(); });
    // Recognisable values, so that any write to an output would show; the second pointer does the
    // same for the slide object.
    CString key = "k", path = "p", index = "7";
    auto slide = std::make_shared<CSldFileData>();
    const auto kept = slide;
    CIPVEquPic::GetLastSelDwgName("", key, path, index, slide);
    EXPECT_EQ(key, "k");
    EXPECT_EQ(path, "p");
    EXPECT_EQ(index, "7");
    EXPECT_EQ(slide, kept);
    // A single run: after the cancel no further dialog opens.
    EXPECT_EQ(backend_.Runs().size(), 1u);
}

namespace {

// A project of the system template, whose gallery lists 电气\配电柜 (key 4$1) with GGD-1
// (index 1) and GGD-2 (index 2), away from the first category 给排水.
class PreselectTest : public pv::test::ProjectTest {
protected:
    void SetUp() override {
        ProjectTest::SetUp();
        NewProject();
    }
    // What the manager an entry point opens shows first.
    struct Shown {
        CString path;
        int item = -1;
    };
    // Runs the entry with a queued play that notes the selected path and list item and then
    // cancels. The entry's own result is dropped. An item of -1 means nothing is selected.
    Shown Run(const std::function<CString()>& entry) {
        Shown shown;
        backend_.Queue([&shown](pv::ui::DialogDriver& driver) {
            auto& dialog = *dynamic_cast<CEquipMngDlg*>(driver.Dialog());
            shown.path = dialog.GetSelectedPath();
            shown.item = dialog.List().GetNextItem(-1, LVNI_SELECTED);
            driver.Cancel();
        });
        entry();
        return shown;
    }
    pv::ui::QueuedDialogBackend backend_;
    pv::ui::ScopedDialogBackend scope_{backend_};
};

}  // namespace

TEST_F(PreselectTest, EveryEntryPointOpensOnTheHolderOfThePreselectedKey) {
    struct Case {
        const char* what;
        std::function<CString()> entry;
        int item;  // choosing preselects the equipment too
    };
    // Key 4$1$2 is holder 4$1 with equipment index 2, GGD-2, the second list item and so item 1.
    // Browsing and editing stay on item 0, and a block ending such as "@1" does not change which
    // equipment is found.
    const Case cases[] = {
        {"browse", [] { return CIPVEquPic::ShowEquipMngDlg("", 0, "4$1$2"); }, 0},
        {"choose", [] { return CIPVEquPic::ShowEquipMngDlg("", 1, "4$1$2"); }, 1},
        {"choose a block", [] { return CIPVEquPic::ShowEquipMngDlg("", 1, "4$1$2@1"); }, 1},
        {"no graphics", [] { return CIPVEquPic::ShowEquipMngDlg("", true, 1, "4$1$2"); }, 1},
        {"edit", [] { return CIPVEquPic::ShowEquipMngDlgEdit("", 0, "4$1$2"); }, 0},
        {"below a root path", [] { return CIPVEquPic::ShowEquipMngDlg("电气", 1, "4$1$2"); }, 1},
    };
    for (const Case& c : cases) {
        const Shown shown = Run(c.entry);
        EXPECT_EQ(shown.path, "电气\\配电柜") << c.what;
        EXPECT_EQ(shown.item, c.item) << c.what;
    }
    // A key the gallery does not know opens on the first category's first holder.
    EXPECT_EQ(Run([] { return CIPVEquPic::ShowEquipMngDlg("", 1, "9$9$1"); }).path, "给排水");
}

namespace {

// The manager over the fixture gallery, LD5 (which has a node description) selected.
class NodeDescTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        Open();
        ASSERT_TRUE(SelectPath(kHolder));
        // Cleared after opening and selecting, so the flag tells only of the export or import
        // under test.
        CIProject::SetFlagEquChange(false);
    }
    // The description of LD5 as a document writes it.
    std::string Written(const std::string& name) {
        // Gives an empty string when LD5 has no description, which the export test rules out
        // before it compares.
        CNodeTypeDesc* description = CIEquipmentData::GetLibNodeTypeDesc(kHolder + "\\LD5", true);
        if (description == nullptr) return "";
        CTopXML document(description);
        const std::string path = dir_.File(name);
        EXPECT_TRUE(document.SaveXMLData(path.c_str()));
        return pv::test::TempDir::Read(path);
    }
    pv::ui::QueuedDialogBackend files_;
    pv::ui::ScopedDialogBackend backendScope_{files_};
};

}  // namespace

TEST_F(NodeDescTest, AnExportedDescriptionImportsBackEquivalentAndMarksTheGalleryChanged) {
    const std::string before = Written("before.xml");
    ASSERT_FALSE(before.empty());
    files_.QueueFiles({dir_.File("node.xml")});
    dialog_->SendMessage(WM_COMMAND, gallery::cmd::kExportNodeDesc);
    ASSERT_TRUE(std::filesystem::exists(dir_.File("node.xml")));
    // Exporting only reads the gallery, so the flag has to stay clear until the import.
    EXPECT_FALSE(CIProject::GetFlagEquChange());
    files_.QueueFiles({dir_.File("node.xml")});
    dialog_->SendMessage(WM_COMMAND, gallery::cmd::kImportNodeDesc);
    // Both texts come from the same writer, so equal text means the import restored what was
    // exported.
    EXPECT_EQ(Written("after.xml"), before);
    EXPECT_TRUE(CIProject::GetFlagEquChange());
    EXPECT_TRUE(sink_.Texts().empty());
}

TEST_F(NodeDescTest, AFileOfOtherClassesIsRefusedAndTheOldDescriptionStays) {
    const std::string before = Written("before.xml");
    // One file is the equipment library itself, the other is not XML at all; each has to give one
    // error message.
    for (const std::string& file : {Equ("PvSteelEquipment.equ"), dir_.Write("text.xml", "no xml")}) {
        files_.QueueFiles({file});
        dialog_->SendMessage(WM_COMMAND, gallery::cmd::kImportNodeDesc);
    }
    EXPECT_EQ(sink_.Texts(), (Texts{"编辑节点文件出错", "编辑节点文件出错"}));
    EXPECT_EQ(Written("after.xml"), before);
    EXPECT_FALSE(CIProject::GetFlagEquChange());
    // A cancelled file dialog changes nothing.
    files_.QueueFiles({});
    dialog_->SendMessage(WM_COMMAND, gallery::cmd::kImportNodeDesc);
    // Still the two messages from before, so the cancel is not reported as an error.
    EXPECT_EQ(sink_.Texts().size(), 2u);
}
