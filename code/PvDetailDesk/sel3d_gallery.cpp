/*
 * The chooser pairs a tree of categories with a list of equipment and a grid of 3D slides.
 * Selecting a tree item refills the list and loads that category's slide files, and a list row and
 * a slide with the same number stand for the same equipment, so the two selections are kept in
 * step. Choosing a slide ends the dialog, but the results are gathered in DestroyWindow, which
 * must run before a caller reads them. The node index, name path and selected child are shared by
 * these steps.
 */
#include <cstdlib>

#include "PvDetailData/EquipmentData.h"
#include "PvDetailDesk/GalleryFiles.h"
#include "PvDetailDesk/Sel3dGallery.h"
#include "dialog_toolbar.h"
#include "gallery_menus.h"
#include "gallery_rules.h"
#include "mfc/data_exchange.h"
#include "preview_dialog.h"

namespace {

using pv::mfc::ControlKind;

// The same tree and list as the gallery manager's.
constexpr DWORD kTreeStyle = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_DISABLEDRAGDROP;
constexpr DWORD kListStyle = LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_EDITLABELS;

const pv::mfc::DialogTemplate kChooser{
    CSel3dGallery::kTemplateId,
    "三维图形选择",
    0,
    0,
    311,
    190,
    {
        {CSel3dGallery::kPlaceHolderId, ControlKind::Static, "", 100, 7, 204, 176},
        {CSel3dGallery::kTreeId, ControlKind::TreeView, "", 7, 7, 83, 37, kTreeStyle},
        {CSel3dGallery::kListId, ControlKind::ListView, "", 7, 57, 83, 126, kListStyle},
    }};
const pv::mfc::DialogTemplateRegistration kChooserRegistration(kChooser);

// The name of the node holding the equipment at the path: the part between its last
// two backslashes (from the start with only one); nothing without a backslash.
CString ParentName(const CString& namePath) {
    const int last = namePath.ReverseFind('\\');
    if (last < 0) return "";
    const CString head = namePath.Left(last);
    // With no second backslash ReverseFind gives -1, so Mid starts at 0 and takes the whole head.
    // "电气\配电柜\A" gives "配电柜".
    return head.Mid(head.ReverseFind('\\') + 1);
}

}  // namespace

BEGIN_MESSAGE_MAP(CSel3dGallery, CDialog)
ON_NOTIFY(TVN_SELCHANGED, CSel3dGallery::kTreeId, OnSelchangedTree)
ON_NOTIFY(NM_CLICK, CSel3dGallery::kListId, OnClickList)
ON_MESSAGE(CSldStatic::kSelectMessage, OnSelectSlide)
ON_MESSAGE(CSldStatic::kChooseMessage, OnChooseSlide)
ON_COMMAND(CSel3dGallery::kLayoutCommand, OnLayoutMenu)
ON_COMMAND_RANGE(gallery::cmd::kLayout2, gallery::cmd::kLayout4, OnLayout)
END_MESSAGE_MAP()

CSel3dGallery::CSel3dGallery(const CString& rootPath, const CString& nodeIndex, const CString& namePath, CWnd* parent)
    : CDialog(kTemplateId, parent), m_strRoot(rootPath), m_strNodeIndex(nodeIndex), m_strNamePath(namePath) {}

void CSel3dGallery::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kListId, m_List);
    DDX_Control(dx, kTreeId, m_Tree);
}

BOOL CSel3dGallery::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches the tree and list members; they cannot be
    // used before it.
    CDialog::OnInitDialog();
    // Without its toolbar the chooser does not run.
    if (!gallery::PlaceDialogToolBar(*this, m_ToolBar, m_ToolImages, {kLayoutCommand}, kToolBarId)) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    PlaceSlideView(*this, kPlaceHolderId, m_SldView, kViewId);
    m_SldView.SetRowCol(3, 3);

    CStringArray folders;
    CIEquipmentData::GetTreeDir(folders, m_strRoot);
    m_Tree.ImpByIds(folders, TRUE, nullptr);
    const HTREEITEM root = m_Tree.GetRootItem();
    if (root == nullptr) return TRUE;
    m_Tree.Expand(root, TVE_EXPAND);
    const HTREEITEM first = m_Tree.GetChildItem(root);
    if (first == nullptr) {
        // A root without children is itself the category, so the list shows its own equipment.
        m_strSelChild.Empty();
        FillList(m_strRoot);
    } else if (m_strNamePath.IsEmpty()) {
        m_strSelChild = m_Tree.GetItemText(first);
        FillList(ChildPath(m_strSelChild));
        m_Tree.SelectItem(first);
    } else {
        // The caller named an equipment, so the category holding it is looked for among the root's
        // direct children. Deeper levels are not searched.
        const CString parent = ParentName(m_strNamePath);
        HTREEITEM match = nullptr;
        for (HTREEITEM child = first; child != nullptr && match == nullptr; child = m_Tree.GetNextSiblingItem(child))
            if (!parent.IsEmpty() && m_Tree.GetItemText(child) == parent) match = child;
        FillList(m_strRoot);
        // The selection change reaches OnSelchangedTree, which sets the selected child and refills
        // the list for it. Without a match the first child is selected.
        m_Tree.SelectItem(match != nullptr ? match : first);
    }
    return TRUE;
}

CString CSel3dGallery::EquipDirSlash() const {
    return m_strEquipDir.IsEmpty() ? gallery::EquipDirSlash() : m_strEquipDir;
}

CString CSel3dGallery::ChildPath(const CString& child) const {
    // An empty child stands for the root itself, which keeps a trailing backslash out of the path.
    return child.IsEmpty() ? m_strRoot : m_strRoot + "\\" + child;
}

void CSel3dGallery::FillList(const CString& path) {
    m_List.DeleteAllItems();
    // The column is removed and inserted again on each fill, so its width follows the list's
    // present size.
    m_List.DeleteColumn(0);
    CRect size;
    m_List.GetWindowRect(&size);
    m_List.InsertColumn(0, "", LVCFMT_CENTER, size.Width() - 5);
    m_List.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    ObjArrayPtr<EQUIPMENT::InfoStruct> records;
    // When the category cannot be read the list stays empty and no slide files are loaded.
    if (!CIEquipmentData::GetAllEquipment(path, records)) return;
    for (const EQUIPMENT::InfoStruct* record : records) m_List.InsertItem(m_List.GetItemCount(), record->m_strNodeName);
    m_TypeFiles.LoadType(gallery::NameToFileKey(path), EquipDirSlash());
    // The node index serves as the row to start on. An empty or non-numeric index becomes 0, the
    // first row, and a row beyond the list is not selected.
    const int index = std::atoi(m_strNodeIndex.GetString());
    ShowSlidesAt(index);
    if (index >= 0 && index < m_List.GetItemCount()) SelectListItem(index);
}

void CSel3dGallery::ShowSlidesAt(int index) {
    // An empty type key means that no category's files are loaded, so there are no slides to hand
    // over.
    if (m_TypeFiles.TypeKey().IsEmpty()) {
        m_SldView.ClearSlides();
        return;
    }
    m_SldView.SetSldAry(m_TypeFiles.Slides3d().GetSlbData(), index);
}

void CSel3dGallery::SelectListItem(int index) {
    // Selected rows are cleared one at a time until none is left, since GetNextItem finds the
    // first selected row on each pass.
    for (int selected = SelectedItem(); selected >= 0; selected = SelectedItem())
        m_List.SetItemState(selected, 0, LVIS_SELECTED);
    m_List.SetItemState(index, LVIS_SELECTED, LVIS_SELECTED);
    m_List.EnsureVisible(index, FALSE);
}

int CSel3dGallery::SelectedItem() const { return m_List.GetNextItem(-1, LVNI_SELECTED); }

void CSel3dGallery::SetLayout(int size) {
    m_SldView.SetRowCol(size, size);
    ShowSlidesAt(SelectedItem());
}

void CSel3dGallery::OnLayoutMenu() { gallery::OpenGalleryPopup(231, *this); }

void CSel3dGallery::OnLayout(UINT command) {
    // The three layout ids are consecutive, so the offset gives the grid size: 32794 gives 2 and
    // 32796 gives 4. The range entry in the message map relies on the same order.
    SetLayout(static_cast<int>(command - gallery::cmd::kLayout2) + 2);
    Invalidate();
}

void CSel3dGallery::OnSelchangedTree(NMHDR*, LRESULT* result) {
    *result = 0;
    // The view's slides come from m_TypeFiles, so both are emptied together. This happens before
    // the item is checked, and a tree without a selection therefore shows no slides.
    m_TypeFiles.Clear();
    m_SldView.ClearSlides();
    const HTREEITEM item = m_Tree.GetSelectedItem();
    if (item == nullptr) return;
    // An item without a parent is the top one. Selecting it shows its first child's equipment, or
    // the root's own when it has no children.
    if (m_Tree.GetParentItem(item) == nullptr) {
        const HTREEITEM first = m_Tree.GetChildItem(item);
        m_strSelChild = first != nullptr ? m_Tree.GetItemText(first) : CString();
    } else {
        m_strSelChild = m_Tree.GetItemText(item);
    }
    FillList(ChildPath(m_strSelChild));
}

void CSel3dGallery::OnClickList(NMHDR*, LRESULT* result) {
    *result = 0;
    const int selected = SelectedItem();
    if (m_List.GetItemCount() > 0 && selected >= 0) ShowSlidesAt(selected);
}

LRESULT CSel3dGallery::OnSelectSlide(WPARAM index, LPARAM viewId) {
    const int item = static_cast<int>(index);
    // The message counts only when it comes from this dialog's view and its index is a row of the
    // list; an empty grid cell can lie beyond the last row.
    if (static_cast<UINT>(viewId) == kViewId && item >= 0 && item < m_List.GetItemCount()) {
        SelectListItem(item);
        ShowSlidesAt(item);
    }
    return 1;
}

LRESULT CSel3dGallery::OnChooseSlide(WPARAM index, LPARAM viewId) {
    // The row is selected before the dialog ends, because DestroyWindow takes the result from the
    // list's selection.
    OnSelectSlide(index, viewId);
    if (static_cast<UINT>(viewId) == kViewId) m_bChosen = true;
    EndDialog(IDOK);
    return 1;
}

BOOL CSel3dGallery::DestroyWindow() {
    if (m_ToolBar.GetSafeHwnd() != nullptr) m_ToolBar.DestroyWindow();
    // The selection and the texts are read while the controls still exist; after the base call at
    // the end they are gone.
    const int selected = SelectedItem();
    const std::vector<CSldFileData*> slides = m_TypeFiles.Slides3d().GetSlbData();
    if (selected >= 0 && selected < static_cast<int>(slides.size())) {
        // The slides belong to m_TypeFiles, so the caller gets a copy that can outlive the dialog.
        auto copy = std::make_shared<CSldFileData>();
        slides[selected]->CopyData(*copy);
        m_pResultSlide = copy;
    }
    const CString path = ChildPath(m_strSelChild);
    m_strResultKey = gallery::NameToFileKey(path);
    // Root "电气", child "配电柜" and row text "A" give "电气\配电柜\A", the path used for the lookup below.
    m_strNamePath = path + "\\" + (selected >= 0 ? m_List.GetItemText(selected, 0) : CString());
    EQUIPMENT::InfoStruct info;
    // The index is replaced only when the equipment is found; otherwise the one passed to the
    // constructor remains.
    if (CIEquipmentData::GetEquipmentInfo(m_strNamePath, info)) m_strNodeIndex = info.m_strNodeIndex;
    return CDialog::DestroyWindow();
}
