// Loading the gallery into the tree, showing the selected holder's equipment with its
// thumbnails and status, following the user through the list, and choosing.
#include "PvDetailData/EquipmentData.h"
#include "PvDetailDesk/EquipMngDlg.h"
#include "PvDetailDesk/GalleryFiles.h"
#include "PvProjectStore/Project.h"
#include "acdb/host_services.h"
#include "gallery_bars.h"
#include "gallery_boxes.h"
#include "gallery_rules.h"

using namespace gallery;

// Returns false with the loaded flag cleared when the library cannot be opened; the tree is then
// not refilled. Lost files have to be read back before the library is opened, since the open works
// on the unpacked copy.
bool CEquipMngDlg::LoadGallery() {
    // The project's gallery whose unpacked copy lost files since the open is read
    // again from its file (a gallery shown from another folder is that folder's).
    if (m_Places.equipmentFolder.IsEmpty()) CIProject::ReadLostGalleryAgain();
    if (!CIEquipmentData::Open(LibraryFilePath())) {
        WarnBox(UnloadedGalleryAdvice());
        m_bGalleryLoaded = false;
        return false;
    }
    FillTree();
    m_bGalleryLoaded = true;
    return true;
}

// Rebuilds the tree from the open library, then selects the holder of the chosen equipment if the
// tree has it. Otherwise it falls back to opening fixed categories, skipping those the gallery
// lacks.
void CEquipMngDlg::FillTree() {
    m_Tree.DeleteAllItems();
    CStringArray folders;
    CIEquipmentData::GetTreeDir(folders, m_strRootPath);
    m_Tree.ImpByIds(folders, TRUE, nullptr);
    const HTREEITEM top = m_Tree.GetRootItem();
    if (top == nullptr) return;
    m_Tree.Expand(top, TVE_EXPAND);
    const CString topText = m_Tree.GetItemText(top);
    // The chosen key names a piece of equipment, but the tree shows holders, so the key is reduced
    // to its holder's index path, turned into names and then into a tree path.
    const CString holder = NamePathBelowLibraryRoot(CIEquipmentData::GetNamePath(HolderIndexPathOfKey(m_strChosenKey)));
    const HTREEITEM chosen = m_Tree.GetItemByDir(TreeDirOfNamePath(m_strRootPath, topText, holder));
    if (chosen != nullptr) {
        m_Tree.SelectItem(chosen);
        m_Tree.Expand(chosen, TVE_EXPAND);
        return;
    }
    // Without a preselection the first categories of a fresh gallery open.
    if (const HTREEITEM water = m_Tree.GetItemByDir(TreeDirOfNamePath(m_strRootPath, topText, "给排水"))) {
        // This category is both selected and expanded; the two below are just expanded, so the
        // selection stays here.
        m_Tree.SelectItem(water);
        m_Tree.Expand(water, TVE_EXPAND);
    }
    for (const char* category : {"电气", "暖通"})
        if (const HTREEITEM item = m_Tree.GetItemByDir(TreeDirOfNamePath(m_strRootPath, topText, category)))
            m_Tree.Expand(item, TVE_EXPAND);
}

// Empty when the tree has no window or gives no path for a selection; callers take that as no
// holder selected.
CString CEquipMngDlg::GetSelectedPath() const {
    if (m_Tree.GetSafeHwnd() == nullptr) return "";
    CString dir;
    if (!m_Tree.GetItemDir(dir, nullptr)) return "";
    return NamePathOfTreeDir(m_strRootPath, dir);
}

int CEquipMngDlg::SelectedLevel() const {
    if (m_Tree.GetSafeHwnd() == nullptr) return 0;
    const HTREEITEM item = m_Tree.GetSelectedItem();
    int image = 0, selected = 0;
    if (item == nullptr || !m_Tree.GetItemImage(item, image, selected)) return 0;
    // Images come in pairs, plain and selected, so halving gives the level: 4 and 5 give 2, 6 and
    // 7 give 3. MergeLeaf inserts a new type with images 6 and 7, which makes it level 3. A
    // missing selection also gives 0.
    return image / 2;
}

bool CEquipMngDlg::HolderDrawingExists(const CString& path) const {
    const CString key = NameToFileKey(path);
    // The key is tested first, as an empty one would turn the question into whether a file named
    // ".dwg" exists.
    return !key.IsEmpty() && PathExists(EquipDirSlash() + key + ".dwg");
}

// True when the library lists equipment for the holder but its drawing file is absent. A failed
// read of the records counts as false.
bool CEquipMngDlg::HoldsEquipmentWithoutDrawing(const CString& path) const {
    ObjArrayPtr<EQUIPMENT::InfoStruct> records;
    return !HolderDrawingExists(path) && CIEquipmentData::GetAllEquipment(path, records) && records.GetSize() > 0;
}

void CEquipMngDlg::ShowHolderStatus(const CString& path) {
    m_pStatus->SetPaneText(0, path);
    m_pStatus->SetPaneText(1, " ");
}

// The position is counted from one: row index 2 of 12 shows "3/12". Without a selected row both
// panes keep their text.
void CEquipMngDlg::ShowEquipmentStatus() {
    const int selected = SelectedListItem();
    if (selected < 0) return;
    const CString path = GetSelectedPath();
    const CString name = m_List.GetItemText(selected, 0);
    m_pStatus->SetPaneText(0, path + "\\" + name + "(" + NameToFileKey(path + "\\" + name) + ")");
    CString position;
    position.Format("%d/%d", selected + 1, m_List.GetItemCount());
    m_pStatus->SetPaneText(1, position);
}

CString CEquipMngDlg::SelectedEquipmentPath() const {
    const CString path = GetSelectedPath();
    const int selected = SelectedListItem();
    if (path.IsEmpty() || selected < 0) return "";
    return path + "\\" + m_List.GetItemText(selected, 0);
}

int CEquipMngDlg::SelectedListItem() const {
    if (m_List.GetSafeHwnd() == nullptr) return -1;
    return m_List.GetNextItem(-1, LVNI_SELECTED);
}

void CEquipMngDlg::SelectListItem(int index) {
    // Each pass deselects the row it found, so the loop ends once no row is selected, even if
    // several were.
    for (int selected = SelectedListItem(); selected >= 0; selected = SelectedListItem())
        m_List.SetItemState(selected, 0, LVIS_SELECTED | LVIS_FOCUSED);
    // An index out of range, such as -1, therefore serves to clear the selection.
    if (index < 0 || index >= m_List.GetItemCount()) return;
    m_List.SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_List.EnsureVisible(index, FALSE);
}

// The list, type files and slides are cleared before any early return, so a node without equipment
// to show does not keep the previous holder's content.
void CEquipMngDlg::OnTreeSelChanged(NMHDR*, LRESULT* result) {
    *result = 0;
    m_List.DeleteAllItems();
    m_TypeFiles.Clear();
    ShowSlidesAt(-1);
    const CString path = GetSelectedPath();
    if (path.IsEmpty()) {
        ShowHolderStatus("");
        return;
    }
    ShowHolderStatus(path);
    const int level = SelectedLevel();
    // Level 3 nodes list their equipment even without a drawing, while a level 2 node does so just
    // when it has a drawing of its own.
    if (!(level == 3 || (level == 2 && HolderDrawingExists(path)))) return;
    ObjArrayPtr<EQUIPMENT::InfoStruct> records;
    if (!CIEquipmentData::GetAllEquipment(path, records)) return;
    // Rows are added in record order, and one index later addresses both the row and its slide, so
    // the slide libraries must keep the same order as the records.
    for (const EQUIPMENT::InfoStruct* record : records) ListAddItem(record->m_strNodeName);
    m_TypeFiles.LoadType(NameToFileKey(path), EquipDirSlash());
    int index = 0;
    // The preselection is used once, in mode 1, by the first holder that gets this far. If the
    // chosen equipment has no slide here, the index is negative and no row is selected.
    if (m_bFirstSelection && m_nMode == 1) {
        m_bFirstSelection = false;
        index = m_TypeFiles.FindSlide(NodeIndexOfChosenKey(m_strChosenKey));
    }
    ShowSlidesAt(index);
    if (m_List.GetItemCount() > 0 && index >= 0) {
        SelectListItem(index);
        ShowEquipmentStatus();
    }
}

void CEquipMngDlg::OnListClick(NMHDR*, LRESULT* result) {
    *result = 0;
    const int selected = SelectedListItem();
    if (m_List.GetItemCount() == 0 || selected < 0) return;
    ShowSlidesAt(selected);
    ShowEquipmentStatus();
}

BOOL CEquipMngDlg::PreTranslateMessage(MSG* msg) {
    const CWnd* focus = CWnd::GetFocus();
    // The same wParam value can mean something else in other messages, so the message type is
    // tested below before anything is consumed.
    const bool arrow = msg->wParam == VK_UP || msg->wParam == VK_DOWN;
    if (focus != nullptr && focus->m_hWnd == m_List.m_hWnd && arrow) {
        if (msg->message == WM_KEYDOWN) {
            // The dialog moves the selection itself and consumes the key, so the list does not
            // move it a second time and the slides and status follow each step.
            MoveListSelection(msg->wParam == VK_DOWN);
            return TRUE;
        }
        if (msg->message == WM_KEYUP) return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

// Movement stops at both ends: with 5 rows, Down on index 4 selects index 4 again. Without a
// selected row nothing happens.
void CEquipMngDlg::MoveListSelection(bool down) {
    const int count = m_List.GetItemCount();
    const int selected = SelectedListItem();
    if (count == 0 || selected < 0) return;
    int next = selected;
    if (down && selected + 1 < count) next = selected + 1;
    if (!down && selected > 0) next = selected - 1;
    SelectListItem(next);
    ShowSlidesAt(next);
    ShowEquipmentStatus();
}

LRESULT CEquipMngDlg::OnSlideSelect(WPARAM index, LPARAM viewId) {
    const int item = static_cast<int>(index);
    // Selections reported by any view other than the 2d one change nothing here.
    if (static_cast<UINT>(viewId) == ctl::kView2d && item >= 0 && item < m_List.GetItemCount()) {
        SelectListItem(item);
        ShowEquipmentStatus();
        ShowSlidesAt(item);
    }
    // Focus returns to the list in either case, so the arrow keys handled in PreTranslateMessage
    // work right after a click on a slide.
    m_List.SetFocus();
    return 1;
}

// Choosing works in mode 1 alone. If the equipment cannot be looked up, the user is warned and the
// dialog stays open; otherwise its block goes into the working drawing and the dialog closes with
// IDOK.
LRESULT CEquipMngDlg::OnSlideChoose(WPARAM index, LPARAM) {
    if (m_nMode != 1) return 1;
    SetCapture();
    const CString path = GetSelectedPath();
    const int item = static_cast<int>(index);
    EQUIPMENT::InfoStruct info;
    if (path.IsEmpty() || item < 0 || item >= m_List.GetItemCount() ||
        !CIEquipmentData::GetEquipmentInfo(path + "\\" + m_List.GetItemText(item, 0), info)) {
        WarnBox("选择不成功");
        ReleaseCapture();
        return 0;
    }
    // This is the holder's key, not the equipment's, because the drawing files are named by
    // holder.
    const CString key = NameToFileKey(path);
    m_TypeFiles.InsertBlock(info.m_strNodeIndex, key, acdbHostApplicationServices()->workingDatabase());
    // Holder key "3$12" and node index "7" give "3$12$7". FillTree and OnTreeSelChanged take such
    // a key apart again to find the holder and the slide.
    m_strChosenKey = key + "$" + info.m_strNodeIndex;
    EndDialog(IDOK);
    ReleaseCapture();
    return 1;
}
