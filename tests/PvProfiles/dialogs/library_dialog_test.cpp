// The section library: its tree, its size grid, choosing, and the entry points.
#include <gtest/gtest.h>

#include <filesystem>

#include "GridWorks/GridCtrl.h"
#include "PartSketch/DrawWnd.h"
#include "PvProfiles/SecSizeNameDlg.h"
#include "dialog_fixture.h"
#include "mfc/tree_ctrl.h"

namespace {

using pv::ui::DialogDriver;

int chosenCalls = 0;
void Chosen() { ++chosenCalls; }

CString CurrentText() {
    CString text = "none";
    ExportFunction::GetCurrentSectionString(text);
    return text;
}

}  // namespace

using SectionLibrary = SectionDialogTest;

TEST_F(SectionLibrary, ChoosesATypeAndASizeAndHandsThemBack) {
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, "AfxWnd", "frame", WS_OVERLAPPED, CRect(0, 0, 100, 100), nullptr, 0));
    chosenCalls = 0;
    EXPECT_FALSE(ExportFunction::ShowSectionMgrDlg(Chosen, &owner, &owner));
    EXPECT_FALSE(owner.IsWindowEnabled());
    DialogDriver library = Library();
    EXPECT_TRUE(library.Window().IsWindowVisible());
    const std::string dump = library.Dump();
    EXPECT_NE(dump.find("H型钢"), std::string::npos) << dump;
    EXPECT_NE(dump.find("热轧等边角钢"), std::string::npos) << dump;

    library.Select("224", "H型钢\\普通焊接H型钢");
    auto& grid = static_cast<CGridCtrl&>(library.Control("100"));
    ASSERT_EQ(grid.GetRowCount(), 3);
    EXPECT_EQ(grid.GetItemText(0, 1), "H");
    EXPECT_EQ(grid.GetItemText(1, 0), "H250*125*6*9");  // sorted by their values
    EXPECT_EQ(grid.GetItemText(1, 4), "9");
    EXPECT_EQ(grid.GetItemFgColour(1, 1), RGB(255, 0, 0));  // user sizes are red
    EXPECT_TRUE(library.Control("202").IsWindowEnabled());
    library.Select("100", "2,1");
    library.Ok();
    EXPECT_EQ(chosenCalls, 1);
    EXPECT_FALSE(library.Window().IsWindowVisible());
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(CurrentText(), " H300*200*8*12");
    PvSectionID id;
    ExportFunction::GetCurrentSectionID(id);
    EXPECT_EQ(id.GetSecSizeID(), 0);

    // Shown again: the same dialog, a new owner disabled; a type without added sizes
    // leaves the buttons off, and Cancel keeps the choice.
    CWnd* before = &library.Window();
    ExportFunction::ShowSectionMgrDlg(nullptr, &owner, nullptr);
    EXPECT_EQ(&Library().Window(), before);
    library.Select("224", "热轧等边角钢");
    EXPECT_FALSE(library.Control("202").IsWindowEnabled());
    EXPECT_FALSE(library.Control("203").IsWindowEnabled());
    library.Cancel();
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(CurrentText(), " H300*200*8*12");
    owner.DestroyWindow();
}

TEST_F(SectionLibrary, NodeItemsAreNeverTakenForTypes) {
    ExportFunction::DoModalSectionMgrDlg(Chosen, nullptr, nullptr);
    DialogDriver library = Library();
    library.Select("224", "H型钢\\普通焊接H型钢");
    library.Select("100", "1,1");
    library.Ok();
    chosenCalls = 0;
    ExportFunction::DoModalSectionMgrDlg(Chosen, nullptr, nullptr);
    library.Select("224", "H型钢");
    EXPECT_FALSE(library.Control("202").IsWindowEnabled());
    library.Ok();
    EXPECT_EQ(chosenCalls, 1);
    EXPECT_EQ(CurrentText(), " H250*125*6*9");  // unchanged
}

TEST_F(SectionLibrary, PreselectsAndKeepsToTheAllowedKinds) {
    ExportFunction::ShowSectionMgrDlg("热轧等边角钢", "L50*5", "14,abc", Chosen, nullptr, nullptr);
    DialogDriver library = Library();
    auto& tree = static_cast<CTreeCtrl&>(library.Control("224"));
    EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), "热轧等边角钢");
    library.Select("224", "H型钢\\普通焊接H型钢");
    EXPECT_EQ(messages.Texts().back(), "仅允许选择热轧等边角钢");
    EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), "热轧等边角钢");  // back to the initial one
    library.Ok();
    EXPECT_EQ(CurrentText(), "L50*5");

    // Shown for selection, OK wants exactly one size row.
    ExportFunction::ShowSectionMgrDlg("普通焊接H型钢", " H250*125*6*9", "", Chosen, nullptr, nullptr);
    library.Select("224", "热轧等边角钢");
    auto& grid = static_cast<CGridCtrl&>(library.Control("100"));
    grid.SetSelectedRange(-1, -1, -1, -1);
    library.Ok();
    EXPECT_EQ(messages.Texts().back(), "应该选中一行！");
    EXPECT_TRUE(library.Window().IsWindowVisible());
    library.Cancel();

    // An initial selection of a refused kind shows its refusal and stops there.
    const std::size_t shown = messages.Texts().size();
    ExportFunction::ShowSectionMgrDlg("普通焊接H型钢", " H250*125*6*9", "0", Chosen, nullptr, nullptr);
    library.Select("224", "热轧等边角钢");
    EXPECT_EQ(messages.Texts().size(), shown + 1);
    EXPECT_EQ(messages.Texts().back(), "仅允许选择热轧普通工字钢");
    library.Cancel();
}

TEST_F(SectionLibrary, GridAddsChangesAndDeletesUserSizes) {
    ExportFunction::DoModalSectionMgrDlg(nullptr, nullptr, nullptr);
    DialogDriver library = Library();
    library.Select("224", "H型钢\\普通焊接H型钢");
    library.Click("202");
    auto& grid = static_cast<CGridCtrl&>(library.Control("100"));
    ASSERT_EQ(grid.GetRowCount(), 4);
    EXPECT_EQ(grid.GetItemText(3, 0), "New SecSize");
    // Each value is taken; the size is made once all are above 0.
    const char* values[] = {"400", "200", "10", "14"};
    for (int col = 1; col <= 4; ++col) {
        library.Select("100", "3," + std::to_string(col));
        library.SetText("100", values[col - 1]);
    }
    EXPECT_EQ(grid.GetItemText(3, 0), "H400*200*10*14");
    const PvSteelSec* added = nullptr;
    ASSERT_TRUE(PvSteelSecMgr::GetSectionIDFromName("普通焊接H型钢", " H400*200*10*14", added));
    PvSteelSecMgr::Load();  // it was saved at once
    ASSERT_TRUE(PvSteelSecMgr::GetSectionIDFromName("普通焊接H型钢", " H400*200*10*14", added));

    // Too small a value, the same values as another size, and a used size.
    library.Select("224", "H型钢\\普通焊接H型钢");
    library.Select("100", "3,4");
    library.SetText("100", "0.0004");
    EXPECT_EQ(messages.Texts().back(), "请输入大于0的数字");
    EXPECT_EQ(grid.GetItemText(3, 4), "14");
    library.SetText("100", "0.0006");
    EXPECT_EQ(grid.GetItemText(3, 4), "0.001");
    library.SetText("100", "14");
    library.Select("100", "3,1");
    library.SetText("100", "300");
    library.SetText("100", "250");
    library.Select("100", "3,2");
    library.SetText("100", "125");
    library.Select("100", "3,3");
    library.SetText("100", "6");
    library.Select("100", "3,4");
    library.SetText("100", "9");
    EXPECT_EQ(messages.Texts().back(), "参数相同");
    library.Select("100", "2,1");
    library.SetText("100", "310");
    EXPECT_EQ(messages.Texts().back(), "H300*200*8*12截面已被\"钢结构\\梁\\主梁\\GL-1\"使用，不能修改");
    EXPECT_EQ(grid.GetItemText(2, 1), "300");

    // Deleting: several rows are checked before any goes; the used size is asked for
    // by its stored name; then an unused one goes.
    grid.SetSelectedRange(1, 1, 3, 1);
    library.Click("203");
    EXPECT_EQ(messages.Texts().back(), "H300*200*8*12截面已被\"钢结构\\梁\\主梁\\GL-1\"使用，不能删除");
    EXPECT_EQ(grid.GetRowCount(), 4);
    library.Select("100", "2,1");
    library.Click("203");
    EXPECT_EQ(messages.Texts().back(), "H300*200*8*12截面已被\"钢结构\\梁\\主梁\\GL-1\"使用，不能删除");
    library.Select("100", "1,1");
    messages.QueueAnswer(IDYES);
    library.Click("203");
    EXPECT_EQ(messages.Texts().back(), "真的删除选中的截面规格吗?");
    EXPECT_EQ(grid.GetRowCount(), 3);
    PvSteelSecMgr::Load();
    EXPECT_FALSE(PvSteelSecMgr::GetSectionIDFromName("普通焊接H型钢", " H250*125*6*9", added));

    library.Select("224", "热轧等边角钢");
    library.Select("100", "1,1");
    EXPECT_THROW(library.Click("203"), pv::ui::DriverError);  // off for system types
}

TEST_F(SectionLibrary, EntryPointsWithoutADialog) {
    PvSectionID id;
    id.SetSecSizeID(3);
    ExportFunction::GetCurrentSectionID(id);
    EXPECT_FALSE(id.IsValidId());
    EXPECT_EQ(CurrentText(), "none");

    ExportFunction::DoModalSectionMgrDlg(nullptr, nullptr, nullptr);
    DialogDriver library = Library();
    EXPECT_EQ(library.Window().SendMessage(0x7101), 1);
    library.Select("224", "热轧等边角钢");
    library.Select("100", "1,1");
    library.Ok();
    EXPECT_EQ(library.Window().SendMessage(0x7101), 0);
    EXPECT_EQ(CurrentText(), "L50*5");
    // Closed by a close message: gone, and the entry points say "no section".
    library.Close();
    EXPECT_FALSE(DialogDriver::Find(200).has_value());
    EXPECT_EQ(CurrentText(), "none");

    CStringArray* array = new CStringArray;
    ExportFunction::DeleteStringArray(array);
    EXPECT_EQ(array, nullptr);
    ExportFunction::DeleteStringArray(array);
}

TEST_F(SectionLibrary, ResetDropsThePreviousProjectsCatalogue) {
    pv::test::TempDir other;
    other.Write("SectionFile.sf", "");
    PvSteelSecType* type = nullptr;
    ASSERT_TRUE(PvSteelSecMgr::FindSecType(angle_->TypeID(), type));
    const auto typeId = type->TypeID();  // the type goes with the catalogue
    // No dialog: the catalogue goes all the same, and the next lookup reads the new project.
    CComData::SetComParPrjDir(other.path().c_str());
    ExportFunction::ResetSectionDlg();
    EXPECT_FALSE(PvSteelSecMgr::FindSecType(typeId, type));

    // With the dialog: its tree shows the new project's catalogue.
    CComData::SetComParPrjDir(project_.path().c_str());
    ExportFunction::ResetSectionDlg();
    ExportFunction::DoModalSectionMgrDlg(nullptr, nullptr, nullptr);
    auto& tree = static_cast<CTreeCtrl&>(Library().Control("224"));
    EXPECT_EQ(tree.GetCount(), 3u);
    CComData::SetComParPrjDir(other.path().c_str());
    ExportFunction::ResetSectionDlg();
    EXPECT_EQ(tree.GetCount(), 0u);
}

// A refill reads the current project's catalogue, once: in a folder without one it
// shows an empty tree and makes no file; one loaded already stays as it is.
TEST_F(SectionLibrary, RefillCreatesNoCatalogueAndKeepsTheCurrentOne) {
    const auto angleId = angle_->TypeID();  // the fixture's type goes with the first refill
    ExportFunction::DoModalSectionMgrDlg(nullptr, nullptr, nullptr);
    auto& tree = static_cast<CTreeCtrl&>(Library().Control("224"));
    pv::test::TempDir empty;
    CComData::SetComParPrjDir(empty.path().c_str());
    ExportFunction::ResetSectionDlg();
    EXPECT_EQ(tree.GetCount(), 0u);
    EXPECT_FALSE(std::filesystem::exists(empty.File("SectionFile.sf")));

    CComData::SetComParPrjDir(project_.path().c_str());
    ASSERT_TRUE(PvSteelSecMgr::Load());
    PvSteelSecType* loaded = nullptr;
    ASSERT_TRUE(PvSteelSecMgr::FindSecType(angleId, loaded));
    ExportFunction::ResetSectionDlg();
    EXPECT_EQ(tree.GetCount(), 3u);
    PvSteelSecType* after = nullptr;
    ASSERT_TRUE(PvSteelSecMgr::FindSecType(angleId, after));
    EXPECT_EQ(after, loaded);
}

TEST_F(SectionLibrary, SizeNameSuffixIsAskedUntilTheNameIsFree) {
    dialogs_.Queue([](DialogDriver& dialog) {
        CString caption;
        dialog.Window().GetWindowText(caption);
        EXPECT_EQ(caption, "L50*5已经存在");
        CString shown;
        dialog.Control("232").GetWindowText(shown);
        EXPECT_EQ(shown, "L");
        dialog.SetText("227", "x");
        dialog.Control("232").GetWindowText(shown);
        EXPECT_EQ(shown, "L");
        dialog.Ok();  // one character: stays open
        EXPECT_TRUE(dialog.IsOpen());
        dialog.SetText("227", "50*5");
        dialog.Ok();
    });
    dialogs_.Queue([](DialogDriver& dialog) {
        dialog.SetText("227", "63*6");
        dialog.Ok();
    });
    CString name = "L50*5";
    EXPECT_TRUE(CEditSecSizeNameDlg::AskFreeName("热轧等边角钢", name));
    EXPECT_EQ(name, "L63*6");
    EXPECT_EQ(dialogs_.Runs().size(), 2u);

    // A name without a digit keeps its whole text as the prefix; Cancel gives up.
    dialogs_.Queue([](DialogDriver& dialog) {
        CString shown;
        dialog.Control("232").GetWindowText(shown);
        EXPECT_EQ(shown, "扁钢");
        dialog.Cancel();
    });
    name = "扁钢";
    EXPECT_FALSE(CEditSecSizeNameDlg::AskFreeName("热轧等边角钢", name));
}

TEST_F(SectionLibrary, ShowsTheSelectedTypesPicture) {
    std::filesystem::create_directories(system_.path() / "sect");
    std::filesystem::copy_file(PV_PICTURE_FIXTURE, system_.path() / "sect" / "HW.GJD");
    ExportFunction::DoModalSectionMgrDlg(nullptr, nullptr, nullptr);
    DialogDriver library = Library();
    auto& drawing = static_cast<CDrawWnd&>(library.Control("1001"));
    library.Select("224", "热轧等边角钢");  // names no picture
    EXPECT_FALSE(drawing.GetPicture().has_value());
    library.Select("224", "H型钢\\普通焊接H型钢");
    EXPECT_TRUE(drawing.GetPicture().has_value());
    EXPECT_EQ(drawing.GetDrawMode(), 2);  // shown, not edited
    // A type that names none shows its kind's picture, never the one shown before it.
    library.Select("224", "热轧等边角钢");
    EXPECT_FALSE(drawing.GetPicture().has_value());
    std::filesystem::copy_file(PV_PICTURE_FIXTURE, system_.path() / "sect" / "热轧等边角钢.GJD");
    library.Select("224", "H型钢\\普通焊接H型钢");
    library.Select("224", "热轧等边角钢");
    EXPECT_TRUE(drawing.GetPicture().has_value());
}

TEST_F(SectionLibrary, NewSizeWithoutADigitInItsNameTakesASuffix) {
    // Channels are named by their prefix alone, so a new one needs a suffix.
    PvSteelSecType* channel = CatalogueTest::AddType(-1, kSecRolledChannel, "热轧普通槽钢", "[");
    for (const char* key : {"H", "B", "Tw", "Tf"}) channel->InsertParam(key, key, true);
    channel->SetAllowAddSecSize(true);
    dialogs_.Queue([](DialogDriver& dialog) {
        dialog.SetText("227", "20a");
        dialog.Ok();
    });
    ExportFunction::DoModalSectionMgrDlg(nullptr, nullptr, nullptr);
    DialogDriver library = Library();
    library.Select("224", "热轧普通槽钢");
    library.Click("202");
    auto& grid = static_cast<CGridCtrl&>(library.Control("100"));
    const char* values[] = {"200", "73", "7", "11"};
    for (int col = 1; col <= 4; ++col) {
        library.Select("100", "1," + std::to_string(col));
        library.SetText("100", values[col - 1]);
    }
    EXPECT_EQ(dialogs_.Runs().size(), 1u);
    EXPECT_EQ(grid.GetItemText(1, 0), "[20a");
    const PvSteelSec* added = nullptr;
    EXPECT_TRUE(PvSteelSecMgr::GetSectionIDFromName("热轧普通槽钢", " [20a", added));
}
