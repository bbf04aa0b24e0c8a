/*
 * Builds the docked bar's child windows and joins the tree to the project's model and to the
 * wizards. Creation makes the tree, then a label and a box for each figure, and gives the tree its
 * menu. Filling is a separate step that takes the floor rows from the project's tree model, so the
 * bar must have been created before it.
 */
#include "tree_bar.h"

#include "MemberModel/FaceUser.h"
#include "frame_menus.h"
#include "wizard/wizard_commands.h"

namespace memberbrowser {

IMPLEMENT_DYNAMIC(CDlgTreeBar, CSizingControlBar)

BEGIN_MESSAGE_MAP(CDlgTreeBar, CSizingControlBar)
ON_WM_CREATE()
ON_NOTIFY(NM_DBLCLK, CDlgTreeBar::kTreeId, OnTreeDoubleClick)
END_MESSAGE_MAP()

namespace {

struct FieldRow {
    const char* label;
    UINT labelId;
    UINT editId;
};

constexpr FieldRow kFields[CDlgTreeBar::kFieldCount] = {{"相同构件个数", 32861, 32774},
                                                        {"单质（kg）", 32862, 32863},
                                                        {"总质（kg）", 32867, 32868},
                                                        {"单面积（m2）", 32869, 32870},
                                                        {"总面积（m2）", 32871, 32872}};

}  // namespace

int CDlgTreeBar::OnCreate(LPCREATESTRUCT create) {
    if (CSizingControlBar::OnCreate(create) == -1) return -1;
    const DWORD treeStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                            TVS_LINESATROOT | TVS_EDITLABELS;
    if (!tree_.Create(treeStyle, CRect(0, 0, 100, 100), this, kTreeId)) return -1;
    // Row 0 pairs with the count control and rows 1 to 4 with edits_[0] to edits_[3], so the
    // table's order must match Field. One control that fails makes OnCreate return -1, and the
    // bar's window is then destroyed.
    for (int row = 0; row < kFieldCount; ++row) {
        if (!labels_[row].Create(kFields[row].label, WS_CHILD | WS_VISIBLE, CRect(), this, kFields[row].labelId) ||
            !Field(row).Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_READONLY, CRect(), this, kFields[row].editId))
            return -1;
    }
    CFaceUser2::InitComponentTypeXml();
    tree_.SetMenuId(kTreeMenu);
    return 0;
}

// A result of 1 marks the double click as handled; 0 leaves the tree control its own expanding or
// collapsing.
void CDlgTreeBar::OnTreeDoubleClick(NMHDR*, LRESULT* result) { *result = EditSelectedWizardComponent() ? 1 : 0; }

void CDlgTreeBar::FillTree(const CString& rootText) {
    CStringArray rows;
    ProjectTreeModel().FloorRows(rows);
    tree_.DeleteAllItems();
    tree_.InsertRows(rows, false);
    // A model without floors gives no root item, and then nothing is selected or labelled.
    if (HTREEITEM root = tree_.GetRootItem()) {
        tree_.ExpandItem(root, TVE_EXPAND);
        tree_.SelectOnly(root);
        tree_.SetItemText(root, rootText);
    }
}

}  // namespace memberbrowser
