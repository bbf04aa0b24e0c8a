/*
 * Drives the gallery manager dialog through commands, notifications and label edits, and checks
 * that the tree, the list and the files on disk agree afterwards. A test opens the dialog, selects
 * a node, sends a command and compares what the dialog shows with what fresh readers find in the
 * saved library, the drawing and the slide libraries. Popup choices and answers to questions have
 * to be queued before the step that asks for them. The last test walks the shipped gallery instead
 * and checks its files against its library.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "PackWrap/PackWrap.h"
#include "PvAttribStore/AttData.h"
#include "PvDetailData/EquipmentData.h"
#include "PvDetailData/ReadEqu.h"
#include "PvDetailDesk/GalleryFiles.h"
#include "PvProjectStore/Project.h"
#include "gallery_rules.h"
#include "manager_fixture.h"
#include "mfc/controls.h"
#include "mfc/label_edit.h"
#include "mfc/menu.h"

namespace fs = std::filesystem;
using namespace gallerytest;
using Items = std::vector<std::string>;

namespace {

// The holder with a third equipment LD20, each with both blocks and both slides.
class EditingTest : public ManagerTest {
protected:
    // Extends the library first and writes the graphics second, because the names of the new
    // blocks and slides need the node index that the library gave LD20.
    void SetUp() override {
        ManagerTest::SetUp();
        ASSERT_TRUE(CIEquipmentData::Open(Equ("PvSteelEquipment.equ").c_str()));
        ASSERT_EQ(CIEquipmentData::AddNewType(kHolder, "LD20", EQUIPMENT::EquRec), "LD20");
        EQUIPMENT::InfoStruct info;
        ASSERT_TRUE(CIEquipmentData::GetEquipmentInfo(kHolder + "\\LD20", info));
        third_ = info.m_strNodeIndex.GetString();
        ASSERT_TRUE(CIEquipmentData::Save());
        WriteDrawing(Equ("1$1$1.dwg"),
                     {{"2@0", 20}, {"2@1", 21}, {"4@0", 40}, {"4@1", 41}, {third_ + "@0", 50}, {third_ + "@1", 51}});
        WriteLibrary(Equ("1$1$1@2d.slb"), {{"2", 20}, {"4", 40}, {third_, 50}});
        WriteLibrary(Equ("1$1$1@3d.slb"), {{"2", 21}, {"4", 41}, {third_, 51}});
        // Cleared last, so that a flag found set later comes from what the test did in the dialog
        // and not from this preparation.
        CIProject::SetFlagEquChange(false);
    }

    // The names below a holder as the library file on disk holds them.
    std::vector<std::string> SavedEquipment(const CString& path) const {
        // A separate reader opens the file itself, so a change that CIEquipmentData holds only in
        // memory does not show up here. A file that cannot be opened gives an empty list, which
        // fails any comparison with expected names.
        CReadEqu saved;
        std::vector<std::string> names;
        if (!saved.Open(Equ("PvSteelEquipment.equ").c_str())) return names;
        ObjArrayPtr<EQUIPMENT::InfoStruct> records;
        saved.GetAllEquipment(path, records);
        for (const EQUIPMENT::InfoStruct* record : records) names.emplace_back(record->m_strNodeName.GetString());
        return names;
    }

    // Ends an in-place edit of list item `item` with the text (null: cancelled).
    void EndListEdit(int item, const char* text) {
        NMLVDISPINFO info;
        info.hdr.hwndFrom = dialog_->List().m_hWnd;
        info.hdr.idFrom = gallery::ctl::kList;
        info.hdr.code = LVN_ENDLABELEDIT;
        info.item.iItem = item;
        // pszText points to writable characters, hence the copy. SendMessage returns only after
        // the dialog has handled the notification, so the buffer and the structure live long
        // enough.
        std::string buffer = text != nullptr ? text : "";
        info.item.pszText = text != nullptr ? buffer.data() : nullptr;
        dialog_->SendMessage(WM_NOTIFY, gallery::ctl::kList, reinterpret_cast<LPARAM>(&info));
    }

    void CheckDelete(int deleted, const Items& left, int selected, const char* status);

    // Node index of LD20 as text, read back in SetUp; it names the blocks third_@0 and third_@1
    // and the slides of that equipment.
    std::string third_;
};

}  // namespace

TEST_F(EditingTest, TwoNewTypesGetUniqueNamesAndFilesNamedByTheirKeys) {
    CEquipMngDlg& dialog = Open();
    for (int i = 0; i < 2; ++i) {
        // Selected again in each round, because the type just made becomes the selected node and
        // the next one belongs beside it, not below it.
        ASSERT_TRUE(SelectPath("钢结构设备\\吊车"));
        dialog.SendMessage(WM_COMMAND, gallery::cmd::kBarNewType);
    }
    CStringArray names;
    ASSERT_TRUE(CIEquipmentData::GetSubNodeNames("钢结构设备\\吊车", names));
    std::vector<std::string> types;
    // The sub-category also lists the types it had before, so only names that begin with the
    // default name for new types are kept.
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        if (names[i].Find("新类型") == 0) types.emplace_back(names[i].GetString());
    ASSERT_EQ(types.size(), 2u);
    EXPECT_NE(types[0], types[1]);
    for (const std::string& type : types) {
        const CString key = gallery::NameToFileKey(CString("钢结构设备\\吊车\\") + type.c_str());
        // The parent has the key 1$1, so a child's key is "1$1$" followed by its own index. That
        // index is chosen by the library and is left open here.
        EXPECT_EQ(key.Left(4), "1$1$");
        EXPECT_TRUE(fs::exists(Equ(key.GetString() + std::string(".dwg")))) << key;
    }
    // The second new type is the caret item, shown empty.
    EXPECT_EQ(dialog.Tree().GetItemText(dialog.Tree().GetSelectedItem()), types[1].c_str());
    EXPECT_TRUE(CIProject::GetFlagEquChange());
}

TEST_F(EditingTest, ARenameToASiblingsNameIsRefusedAndAGoodOneIsSavedAtOnce) {
    CEquipMngDlg& dialog = Open();
    ASSERT_TRUE(SelectPath(kHolder));
    dialog.SendMessage(WM_COMMAND, gallery::cmd::kListRename);
    // LD10 is the name of item 1, so item 0 has to stay LD5 and one message has to appear.
    EndListEdit(0, "LD10");
    EXPECT_EQ(ListItems(), (Items{"LD5", "LD10", "LD20"}));
    EXPECT_EQ(sink_.Texts(), (std::vector<std::string>{"该名称已存在,请重新命名!"}));
    EndListEdit(0, "a/b");
    // The text is UTF-8 with three bytes for each of these characters, so the first five
    // characters are 15 bytes.
    EXPECT_EQ(sink_.Texts().back().substr(0, 15), "构件名不能");
    // A cancelled edit arrives as null text. After two refusals and this one the name is unchanged
    // and the gallery is not marked as changed.
    EndListEdit(0, nullptr);
    EXPECT_EQ(ListItems()[0], "LD5");
    EXPECT_FALSE(CIProject::GetFlagEquChange());

    EndListEdit(0, "LD6");
    EXPECT_EQ(ListItems(), (Items{"LD6", "LD10", "LD20"}));
    // Written when made: the library on disk matches without closing the dialog.
    EXPECT_EQ(SavedEquipment(kHolder), (Items{"LD6", "LD10", "LD20"}));
    EXPECT_TRUE(CIProject::GetFlagEquChange());
}

TEST_F(EditingTest, ATypeRenameIsCheckedAndSavedAtOnce) {
    CEquipMngDlg& dialog = Open();
    ASSERT_TRUE(SelectPath("钢结构设备\\吊车\\双梁吊车"));
    const HTREEITEM item = dialog.Tree().GetSelectedItem();
    // The name belongs to the sibling type, so the result is false and a message appears; an
    // accepted rename returns true.
    EXPECT_FALSE(dialog.EndTreeRename(item, CString("单梁吊车")));
    EXPECT_EQ(sink_.Texts(), (std::vector<std::string>{"该类型已存在,请重新命名!"}));
    EXPECT_TRUE(dialog.EndTreeRename(item, CString("双梁桥机")));
    EXPECT_EQ(dialog.Tree().GetItemText(item), "双梁桥机");
    CReadEqu saved;
    ASSERT_TRUE(saved.Open(Equ("PvSteelEquipment.equ").c_str()));
    // The rename leaves the index path at 1\1\2. The file key 1$1$2 is made from it, so files
    // named by that key still belong to the type.
    EXPECT_EQ(saved.GetIndexPath("钢结构设备\\吊车\\双梁桥机"), "1\\1\\2");
}

// Selecting another node while a type's label is edited ends the edit with the text
// typed so far, and the rename applies to the node edited, in the tree and in the
// library alike; an end that comes after the selection moved renames the node edited too.
TEST_F(EditingTest, ATreeRenameAppliesToTheNodeEditedWhateverIsSelected) {
    CEquipMngDlg& dialog = Open();
    CPvTreeCtrl& tree = dialog.Tree();
    // Queued before the right click, because the menu opens and takes its choice while that click
    // is being handled.
    pv::ui::QueuePopupChoice(gallery::cmd::kTreeRename);
    RightClickTree("钢结构设备\\吊车\\双梁吊车");
    // The handle is kept, since after the selection moves it is the way to ask for the label of
    // the node that was edited.
    const HTREEITEM edited = tree.GetEditItem();
    ASSERT_NE(edited, nullptr);
    tree.GetEditControl()->SetWindowText("双梁桥机");
    ASSERT_TRUE(SelectPath(kHolder));
    EXPECT_EQ(tree.GetEditControl(), nullptr) << "the selection ended the edit";
    EXPECT_EQ(tree.GetItemText(edited), "双梁桥机");
    EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), "单梁吊车");

    ASSERT_TRUE(SelectPath("钢结构设备\\吊车\\双梁桥机"));
    const HTREEITEM second = tree.GetSelectedItem();
    ASSERT_TRUE(SelectPath(kHolder));
    // The holder is selected at this point, so a rename that went by the selection would hit 单梁吊车
    // instead. The index path 1\1\1 checked at the end shows that the holder kept its name.
    EXPECT_TRUE(dialog.EndTreeRename(second, CString("双梁吊车")));
    EXPECT_EQ(tree.GetItemText(second), "双梁吊车");
    // Giving a node the name it already has returns false without a message, unlike a clash with a
    // sibling.
    EXPECT_FALSE(dialog.EndTreeRename(second, CString("双梁吊车"))) << "no change, no rename";
    EXPECT_TRUE(sink_.Texts().empty());
    CReadEqu saved;
    ASSERT_TRUE(saved.Open(Equ("PvSteelEquipment.equ").c_str()));
    EXPECT_EQ(saved.GetIndexPath("钢结构设备\\吊车\\双梁吊车"), "1\\1\\2");
    EXPECT_EQ(saved.GetIndexPath(kHolder), "1\\1\\1");
}

// The tree's menu acts on the node right-clicked, as far as the rules let it: nothing
// new under a category; a new type under a sub-category, then renamed in place.
TEST_F(EditingTest, TheTreeMenuNamesANewTypeInPlace) {
    CEquipMngDlg& dialog = Open();
    using namespace gallery::cmd;
    pv::ui::QueuePopupChoice(kTreeNewType);
    RightClickTree("钢结构设备");
    // An empty index path means the library has no such node, so the queued choice had no effect
    // on the category.
    EXPECT_EQ(CIEquipmentData::GetIndexPath("钢结构设备\\新类型"), "") << "grayed on a category";
    pv::ui::QueuePopupChoice(kTreeNewType);
    RightClickTree("钢结构设备\\吊车");
    pv::ui::QueuePopupChoice(kTreeRename);
    RightClickTree("钢结构设备\\吊车\\新类型");
    CPvTreeCtrl& tree = dialog.Tree();
    ASSERT_NE(tree.GetEditControl(), nullptr);
    EXPECT_EQ(tree.GetItemText(tree.GetEditItem()), "新类型");
    tree.GetEditControl()->SetWindowText("双梁桥机");
    // FALSE keeps the typed text; TRUE would cancel the edit.
    EXPECT_TRUE(tree.EndEditLabelNow(FALSE));
    EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()), "双梁桥机");
    // With this style set, a plain click on a selected label would start an edit too.
    EXPECT_FALSE(tree.GetStyle() & TVS_EDITLABELS) << "label editing only while a rename runs";
    CReadEqu saved;
    ASSERT_TRUE(saved.Open(Equ("PvSteelEquipment.equ").c_str()));
    // The library picks the index of a new type, so the test asks only that the path is found in
    // the saved file.
    EXPECT_FALSE(saved.GetIndexPath("钢结构设备\\吊车\\双梁桥机").IsEmpty());
    EXPECT_TRUE(CIProject::GetFlagEquChange());
}

// An equipment's rename starts from the list's menu or a double click and ends with
// the label typed in place.
TEST_F(EditingTest, ListRenamesStartFromTheMenuOrADoubleClick) {
    CEquipMngDlg& dialog = Open();
    ASSERT_TRUE(SelectPath(kHolder));
    pv::ui::QueuePopupChoice(gallery::cmd::kListRename);
    // Item 1 is LD10, which becomes LD12.
    RightClickList(1);
    CListCtrl& list = dialog.List();
    ASSERT_EQ(list.GetEditItem(), 1);
    list.GetEditControl()->SetWindowText("LD12");
    list.EndEditLabelNow(FALSE);
    // This notification carries no item number; the edit is expected on item 1 again, the one just
    // renamed.
    NMHDR doubleClick{list.m_hWnd, gallery::ctl::kList, NM_DBLCLK};
    dialog.SendMessage(WM_NOTIFY, gallery::ctl::kList, reinterpret_cast<LPARAM>(&doubleClick));
    ASSERT_EQ(list.GetEditItem(), 1);
    // LD5 is the name of item 0, so this second rename is refused and item 1 stays LD12, in the
    // list and on disk.
    list.GetEditControl()->SetWindowText("LD5");
    list.EndEditLabelNow(FALSE);
    EXPECT_EQ(sink_.Texts(), (std::vector<std::string>{"该名称已存在,请重新命名!"}));
    EXPECT_EQ(ListItems(), (Items{"LD5", "LD12", "LD20"}));
    EXPECT_EQ(SavedEquipment(kHolder), (Items{"LD5", "LD12", "LD20"}));
}

// Deleting the item at that index of LD5, LD10, LD20 leaves these items, that one
// selected and that status.
void EditingTest::CheckDelete(int deleted, const Items& left, int selected, const char* status) {
    CEquipMngDlg& dialog = Open();
    ASSERT_TRUE(SelectPath(kHolder));
    // Clears the selection of item 0 first, so that for any index given the item to delete is the
    // only one selected of the two.
    dialog.List().SetItemState(0, 0, LVIS_SELECTED);
    dialog.List().SetItemState(deleted, LVIS_SELECTED, LVIS_SELECTED);
    // The delete command asks for confirmation, and the answer has to be waiting when it does.
    sink_.QueueAnswer(IDYES);
    dialog.SendMessage(WM_COMMAND, gallery::cmd::kListDelete);
    EXPECT_EQ(ListItems(), left);
    EXPECT_EQ(SelectedItem(), selected);
    // The status shows the selected position counted from one and the number of items: with item 1
    // of two selected it reads "2/2".
    EXPECT_EQ(dialog.StatusText(1), status);
    EXPECT_EQ(SavedEquipment(kHolder), left);
    // SetUp gave each of the three equipment one 2D slide and two blocks, so one deletion leaves 3
    // - 1 = 2 slides and 6 - 2 = 4 blocks.
    EXPECT_EQ(ReadLibrary(Equ("1$1$1@2d.slb")).size(), 2u);
    EXPECT_EQ(ReadDrawingBlocks(Equ("1$1$1.dwg")).size(), 4u);
}

// Nothing follows index 2, so the selection goes back to index 0.
TEST_F(EditingTest, DeletingTheLastItemSelectsTheFirst) { CheckDelete(2, {"LD5", "LD10"}, 0, "1/2"); }

// LD20 moves up from index 2 to index 1 and is selected there.
TEST_F(EditingTest, DeletingAnotherItemSelectsTheOneThatFollowed) { CheckDelete(1, {"LD5", "LD20"}, 1, "2/2"); }

TEST_F(EditingTest, AnsweringNoChangesNothing) {
    CEquipMngDlg& dialog = Open();
    ASSERT_TRUE(SelectPath(kHolder));
    sink_.QueueAnswer(IDNO);
    dialog.SendMessage(WM_COMMAND, gallery::cmd::kListDelete);
    EXPECT_EQ(ListItems(), (Items{"LD5", "LD10", "LD20"}));
    EXPECT_EQ(sink_.Texts(), (std::vector<std::string>{"确定要删除所选构件图形?"}));
    // All six blocks remain, two for each of the three equipment.
    EXPECT_EQ(ReadDrawingBlocks(Equ("1$1$1.dwg")).size(), 6u);
}

TEST_F(EditingTest, ASystemTypeIsKeptWhileTheRootProtectsIt) {
    CEquipMngDlg& dialog = Open();
    ASSERT_TRUE(SelectPath(kHolder));  // Equtype "1"
    // No answer is queued, because the refusal comes in place of the question.
    dialog.SendMessage(WM_COMMAND, gallery::cmd::kTreeDelete);
    EXPECT_EQ(sink_.Texts(), (std::vector<std::string>{"所选类型为系统类型,不能删除!"}));
    EXPECT_TRUE(CIEquipmentData::IsExistDir(kHolder));

    // The empty path addresses the root, and state "0" lifts its protection of system types; the
    // same command then gets as far as asking.
    ASSERT_TRUE(CIEquipmentData::SetEquState("", "0"));
    sink_.QueueAnswer(IDYES);
    dialog.SendMessage(WM_COMMAND, gallery::cmd::kTreeDelete);
    EXPECT_FALSE(CIEquipmentData::IsExistDir(kHolder));
    for (const char* file : {"1$1$1.dwg", "1$1$1@2d.slb", "1$1$1@3d.slb"}) EXPECT_FALSE(fs::exists(Equ(file))) << file;
    // Saved at once: the holder's files and the library on disk agree.
    CReadEqu saved;
    ASSERT_TRUE(saved.Open(Equ("PvSteelEquipment.equ").c_str()));
    EXPECT_EQ(saved.GetIndexPath(kHolder), "");
}

TEST_F(EditingTest, AGraphicUsedByAnItemAnywhereInTheStoreCannotBeDeleted) {
    // An item straight below the top folder 钢结构 uses LD10 (key 1$1$1$4).
    std::string store = pv::test::TempDir::Read(PV_ATTRIB_STORE);
    const std::string top = "nodename=\"钢结构\" nodeindex=\"2\" itemname=\"\">";
    // The new item is inserted right behind this opening tag, which makes it the folder's first
    // child. If the store's text ever changes, the assertion below stops the test before a wrong
    // insert.
    const std::size_t at = store.find(top);
    ASSERT_NE(at, std::string::npos);
    store.insert(at + top.size(),
                 "<c classtype=\"3_1_4\" nodename=\"SB-1\" nodeindex=\"99\" itemname=\"构件\">"
                 "<截面 classtype=\"3_1_6\" nodename=\"截面\" nodeindex=\"2\" itemname=\"\" itemtype=\"2\" code=\"\" "
                 "value=\"1$1$1$4\" secttype=\"\"/></c>");
    // The changed text is written to the temporary folder and opened from there, so the store
    // other tests read stays as it is.
    ASSERT_TRUE(CIAttDataFile::Open(dir_.Write("PvAttribStore.xml", store).c_str()));
    EXPECT_TRUE(CEquipMngDlg::IsGraphicUsed("1$1$1$4"));
    // LD5 has the same holder but index 2, so use is decided for each equipment and not for the
    // holder as a whole.
    EXPECT_FALSE(CEquipMngDlg::IsGraphicUsed("1$1$1$2"));

    CEquipMngDlg& dialog = Open();
    // With the root's protection on, deleting the type would be refused as a system type, and the
    // check for use would not be reached.
    ASSERT_TRUE(CIEquipmentData::SetEquState("", "0"));
    ASSERT_TRUE(SelectPath(kHolder));
    dialog.List().SetItemState(0, 0, LVIS_SELECTED);
    dialog.List().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    dialog.SendMessage(WM_COMMAND, gallery::cmd::kListDelete);
    dialog.SendMessage(WM_COMMAND, gallery::cmd::kTreeDelete);
    // Two refusals and no confirmation question: both commands stop before they ask.
    EXPECT_EQ(sink_.Texts(), (std::vector<std::string>{"所选图形在工程中已被使用,不能删除!",
                                                       "所选类别所包含的图形在工程中已被使用,不能删除!"}));
    EXPECT_EQ(ListItems(), (Items{"LD5", "LD10", "LD20"}));
    EXPECT_TRUE(CIEquipmentData::IsExistDir(kHolder));
}

// A type that holds no equipment yet gets its drawing with its first equipment; a type
// whose drawing is gone while it holds equipment says what is missing and adds nothing.
TEST_F(EditingTest, AddingEquipmentNeedsTheHoldersDrawingAndSaysWhenItIsMissing) {
    for (const char* file : {"SldTemp.dwg", "SldTemp2d.sld", "SldTemp3d.sld"})
        fs::copy_file(fs::path(PV_SYSDATA_DIR) / file, fs::path(sys_) / file);
    CEquipMngDlg& dialog = Open();
    const CString empty = "钢结构设备\\吊车\\双梁吊车";  // key 1$1$2, no files
    ASSERT_TRUE(SelectPath(empty));
    dialog.SendMessage(WM_COMMAND, gallery::cmd::kBarAddEquipment);
    EXPECT_EQ(ListItems(), (Items{"新设备"}));
    EQUIPMENT::InfoStruct added;
    ASSERT_TRUE(CIEquipmentData::GetEquipmentInfo(empty + "\\新设备", added));
    // The library assigns the index, so it is read back to build the expected block names.
    const std::string x = added.m_strNodeIndex.GetString();
    const auto blocks = ReadDrawingBlocks(Equ("1$1$2.dwg"));
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].first, x + "@0");
    EXPECT_EQ(blocks[1].first, x + "@1");
    EXPECT_EQ(ReadLibrary(Equ("1$1$2@2d.slb")).size(), 1u);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(sink_.Texts().empty()) << sink_.Texts().front();

    // The library still lists three equipment for this holder, which sets it apart from the empty
    // type above.
    fs::remove(Equ("1$1$1.dwg"));
    ASSERT_TRUE(SelectPath(kHolder));
    dialog.SendMessage(WM_COMMAND, gallery::cmd::kTreeAddEquipment);
    EXPECT_EQ(sink_.Texts(),
              (std::vector<std::string>{"类型“钢结构设备\\吊车\\单梁吊车”缺少图形文件1$1$1.dwg,不能增加构件!"}));
    EXPECT_EQ(ListItems(), (Items{"LD5", "LD10", "LD20"}));
    EXPECT_EQ(SavedEquipment(kHolder), (Items{"LD5", "LD10", "LD20"}));
    // A drawing made afresh would lack the blocks of the three equipment already listed, so none
    // may appear.
    EXPECT_FALSE(fs::exists(Equ("1$1$1.dwg")));
}

// Every holder of the shipped system gallery has its drawing, with both blocks of each
// of its equipment, and a 2D and a 3D thumbnail of each, named by its node index.
TEST_F(ManagerTest, TheShippedGalleryIsWhole) {
    // Unpacked into a second folder, and equ_ is pointed there before Open, so that the dialog and
    // Equ both work on the shipped gallery.
    ASSERT_TRUE(CPvAzZip::PvAzUnZip((std::string(PV_SYSDATA_DIR) + "/equipment.Zpf").c_str(), (equ_ + "2").c_str()));
    equ_ += "2";
    CEquipMngDlg& dialog = Open();
    ASSERT_TRUE(dialog.IsGalleryLoaded());
    CPvTreeCtrl& tree = dialog.Tree();
    int holders = 0;
    // Visits a node, then its children by recursion, then its next sibling by the loop. The lambda
    // calls itself through the std::function it captures by reference.
    std::function<void(HTREEITEM)> walk = [&](HTREEITEM item) {
        for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
            // The path, the level and the list items are all taken from the dialog's current
            // selection, so the node has to be selected first.
            tree.SelectItem(item);
            const CString path = dialog.GetSelectedPath();
            ObjArrayPtr<EQUIPMENT::InfoStruct> records;
            const int level = dialog.SelectedLevel();
            // A node on level 3 counts as a holder even when empty; one on level 2 counts only
            // when it holds equipment directly, as the cabinet sub-category does.
            if ((level == 3 || level == 2) && CIEquipmentData::GetAllEquipment(path, records) &&
                (level == 3 || records.GetSize() > 0)) {
                ++holders;
                const std::string key = gallery::NameToFileKey(path).GetString();
                std::vector<std::string> blocks, slides2d, slides3d, expected, indexes;
                for (const auto& [name, length] : ReadDrawingBlocks(Equ(key + ".dwg"))) blocks.push_back(name);
                for (const EQUIPMENT::InfoStruct* record : records) {
                    indexes.push_back(record->m_strNodeIndex.GetString());
                    // Index "2" gives "2@0" and "2@1". The lists are compared in order, so the
                    // blocks have to follow the order of the equipment.
                    for (const char* suffix : {"@0", "@1"}) expected.push_back(indexes.back() + suffix);
                }
                // An unreadable drawing gives no blocks, which would match a holder without
                // equipment, so existence is checked separately.
                EXPECT_TRUE(fs::exists(Equ(key + ".dwg"))) << path;
                EXPECT_EQ(blocks, expected) << path;
                EXPECT_EQ(ListItems().size(), static_cast<std::size_t>(records.GetSize())) << path;
                if (records.GetSize() > 0) {
                    for (const auto& [name, length] : ReadLibrary(Equ(key + "@2d.slb"))) slides2d.push_back(name);
                    for (const auto& [name, length] : ReadLibrary(Equ(key + "@3d.slb"))) slides3d.push_back(name);
                    EXPECT_EQ(slides2d, indexes) << path;
                    EXPECT_EQ(slides3d, indexes) << path;
                }
            }
            walk(tree.GetChildItem(item));
        }
    };
    walk(tree.GetRootItem());
    // Without this count a tree that failed to load would pass, since the checks inside the walk
    // would not run.
    EXPECT_EQ(holders, 9);  // 2 crane types, 4 node types, a pump type, a cabinet sub-category, a fan type
}
