/*
 * Lays out the folders and the dialog that manager tests work on, and plays the user's part on its
 * tree and list. SetUp stores the paths that Open hands to the dialog, and the selecting, clicking
 * and dumping helpers dereference the dialog Open makes, so a test calls Open before them. They
 * fetch the tree and list from the dialog at each call, so they still work after it is opened
 * again.
 */
#include <gtest/gtest.h>

#include "manager_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "PvDetailData/EquipmentData.h"

namespace fs = std::filesystem;

namespace gallerytest {

void ManagerTest::SetUp() {
    equ_ = MakeGallery(dir_, "equ", true);
    prj_ = (dir_.path() / "prj").string();
    sys_ = (dir_.path() / "sys").string();
    tmp_ = (dir_.path() / "tmp").string();
    for (const std::string& folder : {prj_, sys_, tmp_}) fs::create_directories(folder);
    setenv("TMPDIR", tmp_.c_str(), 1);
}

void ManagerTest::TearDown() {
    // The window goes while its object is still alive; a test that never called Open, or has
    // closed the window already, passes through.
    if (dialog_ && dialog_->GetSafeHwnd() != nullptr) dialog_->DestroyWindow();
    dialog_.reset();
    unsetenv("TMPDIR");
}

CEquipMngDlg& ManagerTest::Open(bool readOnly, int mode) {
    // Opening again deletes the former dialog, so references returned by earlier calls dangle.
    if (dialog_ && dialog_->GetSafeHwnd() != nullptr) dialog_->DestroyWindow();
    dialog_ = std::make_unique<CEquipMngDlg>();
    dialog_->SetPlaces({sys_.c_str(), prj_.c_str(), equ_.c_str()});
    dialog_->m_bReadOnly = readOnly;
    dialog_->m_nMode = mode;
    // EXPECT, because ASSERT returns without a value and this function returns a reference.
    EXPECT_TRUE(dialog_->CreateHidden());
    return *dialog_;
}

bool ManagerTest::SelectPath(const CString& namePath) {
    CPvTreeCtrl& tree = dialog_->Tree();
    const HTREEITEM top = tree.GetRootItem();
    if (top == nullptr) return false;
    // The root's text is put in front: "暖通\风设备" is looked up as "设备库\暖通\风设备", and an empty path
    // selects the root itself.
    const HTREEITEM item = tree.GetItemByDir(tree.GetItemText(top) + (namePath.IsEmpty() ? "" : "\\" + namePath));
    return item != nullptr && tree.SelectItem(item);
}

std::vector<std::string> ManagerTest::ListItems() const {
    std::vector<std::string> items;
    CListCtrl& list = dialog_->List();
    for (int i = 0; i < list.GetItemCount(); ++i) items.emplace_back(list.GetItemText(i, 0).GetString());
    return items;
}

void ManagerTest::RightClickTree(const CString& namePath) {
    CPvTreeCtrl& tree = dialog_->Tree();
    const HTREEITEM item = tree.GetItemByDir(tree.GetItemText(tree.GetRootItem()) + "\\" + namePath);
    // A failure here ends only this helper; the calling test goes on.
    ASSERT_NE(item, nullptr) << namePath.GetString();
    // Scrolled into view first, so that the rectangle read next lies inside the window.
    tree.EnsureVisible(item);
    CRect label;
    tree.GetItemRect(item, &label, TRUE);
    tree.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(label.left + 2, label.top + CTreeCtrl::kRowHeight / 2));
}

void ManagerTest::RightClickList(int index) {
    CListCtrl& list = dialog_->List();
    CRect place;
    list.GetItemRect(index, &place, 0);
    const LPARAM at = MAKELPARAM(place.CenterPoint().x, place.CenterPoint().y);
    list.SendMessage(WM_RBUTTONDOWN, 0, at);
    list.SendMessage(WM_RBUTTONUP, 0, at);
}

// The search starts before the first item; -1 comes back when nothing is selected.
int ManagerTest::SelectedItem() const { return dialog_->List().GetNextItem(-1, LVNI_SELECTED); }

std::string ManagerTest::TreeDump() const {
    std::string dump;
    CPvTreeCtrl& tree = dialog_->Tree();
    // Siblings are looped over and children recursed into, two spaces deeper per level; a
    // std::function lets the lambda call itself.
    std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM item, int depth) {
        for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
            dump += std::string(depth * 2, ' ') + tree.GetItemText(item).GetString() + "\n";
            walk(tree.GetChildItem(item), depth + 1);
        }
    };
    walk(tree.GetRootItem(), 0);
    return dump;
}

}  // namespace gallerytest
