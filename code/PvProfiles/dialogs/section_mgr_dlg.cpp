/*
 * Runs the library dialog from showing to closing and hands the chosen section back to the caller.
 * PrepareShow and SetSelectionTexts set up a showing, and the tree selection then drives the grid,
 * the picture and the buttons through ShowSelected. OnOK turns the selected row into m_curSection,
 * and CloseDialog notifies the caller, hides the window and clears the texts. Hiding keeps the
 * object for the next showing, whereas a close message destroys the window and, in PostNcDestroy,
 * the object. The size name text decides the mode: when it is empty the user browses, otherwise
 * OnOK insists on exactly one saved size.
 */
#include "section_mgr_dlg.h"

#include <cstdlib>
#include <utility>

#include "PvProfiles/SectionKinds.h"
#include "mfc/app.h"
#include "section_resources.h"
#include "type_picture.h"

IMPLEMENT_DYNAMIC(CSectionMgrDlg, CDialog)

BEGIN_MESSAGE_MAP(CSectionMgrDlg, CDialog)
ON_NOTIFY(TVN_SELCHANGED, IDC_SECTION_TREE, OnSelchangedTree)
ON_BN_CLICKED(IDC_ADD_SIZE, OnAddSize)
ON_BN_CLICKED(IDC_DELETE_SIZE, OnDeleteSize)
ON_MESSAGE(WM_SECTION_BROWSING, OnQueryBrowsing)
ON_WM_CLOSE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kGridLines = RGB(210, 210, 240);

// The kind codes a comma-separated text allows; a piece counts when it reads as a
// number other than 0, or exactly "0".
std::vector<int> AllowedKinds(const CString& text) {
    // For "3,,0,x" the result is 3 and 0: the empty piece and "x" both read as 0 without being
    // exactly "0", so they are dropped. An empty text gives an empty list.
    std::vector<int> kinds;
    std::string rest = text.str();
    std::size_t start = 0;
    while (start <= rest.size()) {
        const std::size_t comma = rest.find(',', start);
        const std::string piece = rest.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const int code = std::atoi(piece.c_str());
        if (code != 0 || piece == "0") kinds.push_back(code);
        // The last piece has no comma after it and ends the loop. After a trailing comma that
        // piece is empty, which substr allows because start then equals the size.
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return kinds;
}

}  // namespace

// Returns a reference so that callers can fill the slot and PostNcDestroy can empty it.
CSectionMgrDlg*& SectionMgrInstance() {
    static CSectionMgrDlg* instance = nullptr;
    return instance;
}

CSectionMgrDlg::CSectionMgrDlg() : CDialog(kSectionMgrDialog) {}

CSectionMgrDlg::~CSectionMgrDlg() = default;

CTreeCtrl& CSectionMgrDlg::Tree() const { return *static_cast<CTreeCtrl*>(GetDlgItem(IDC_SECTION_TREE)); }

// Resets the accepted mark, so IsAccepted tells of this showing and not of an earlier one. Each of
// the three arguments may be null, and CloseDialog then skips that step.
void CSectionMgrDlg::PrepareShow(ExportFunction::SectionChosen notify, CWnd* disable, CWnd* front) {
    m_bAccepted = 0;
    m_hDisabledWnd = disable ? disable->m_hWnd : nullptr;
    m_hFrontWnd = front ? front->m_hWnd : nullptr;
    m_pfnSelected = notify;
}

// CloseDialog empties these texts, so they must be set again for each showing that needs them.
void CSectionMgrDlg::SetSelectionTexts(const CString& typeName, const CString& sizeName, const CString& allowedKinds) {
    m_strTypeName = typeName;
    m_strSizeName = sizeName;
    m_strAllowedKinds = allowedKinds;
}

BOOL CSectionMgrDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    FillTree();
    m_wFlags |= kBrowsing;

    m_pGrid = std::make_unique<CSecSizeGrid>();
    // Grid and director point at each other: the grid reports its events to the director, which
    // reads and changes the grid's rows.
    m_sizeDirect.SetGrid(m_pGrid.get());
    m_pGrid->SetDirect(&m_sizeDirect);
    m_pGrid->EnableTitleTips(FALSE);
    m_pGrid->EnableDragAndDrop(FALSE);
    m_pGrid->SetEditable(TRUE);
    CRect area;
    GetDlgItem(IDC_GRID_AREA)->GetWindowRect(&area);
    area.DeflateRect(2, 2);
    m_pGrid->Create(area, this, IDC_SIZE_GRID, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
    m_pGrid->SetGridLineColor(kGridLines);

    CRect frame;
    GetDlgItem(IDC_PICTURE_FRAME)->GetWindowRect(&frame);
    frame.DeflateRect(2, 2);
    m_viewer.Create(frame, this, IDC_PICTURE_VIEW, true);
    return TRUE;
}

void CSectionMgrDlg::FillTree() {
    m_items.AttachImages(Tree());
    m_items.Fill(Tree(), TVI_ROOT);
}

void CSectionMgrDlg::ClearTree() {
    CTreeCtrl& tree = Tree();
    tree.EnableWindow(FALSE);
    // The items carry pointers to entries as their data, so they are deleted before m_items is
    // cleared.
    tree.DeleteAllItems();
    m_items.Clear();
    tree.EnableWindow(TRUE);
    // The columns go too, as they belong to the type that was shown.
    if (m_pGrid) {
        m_pGrid->SetRowCount(0);
        m_pGrid->SetColumnCount(0);
    }
}

// An empty list of codes allows every kind. Otherwise the type's kind must equal one of them; with
// `report` the message lists the names of the allowed kinds.
bool CSectionMgrDlg::KindAllowed(const PvSteelSecType& type, bool report) const {
    const std::vector<int> allowed = AllowedKinds(m_strAllowedKinds);
    if (allowed.empty()) return true;
    secTypeAttdId kind = kSecKindError;
    type.GetTypeAttID(kind);
    for (int code : allowed) {
        if (code == kind) return true;
    }
    if (report) {
        CString names;
        for (std::size_t i = 0; i < allowed.size(); ++i) {
            if (i) names += ",";
            names += GetSecTypeAttName(static_cast<secTypeAttdId>(allowed[i]));
        }
        AfxMessageBox("仅允许选择" + names);
    }
    return false;
}

void CSectionMgrDlg::ShowTypeSizes(const PvSecTypeID& id) { m_pGrid->ShowType(id); }

void CSectionMgrDlg::OnSelchangedTree(NMHDR*, LRESULT* result) {
    ShowSelected();
    if (result) *result = 0;
}

void CSectionMgrDlg::ShowSelected() {
    // The tree is filled before OnInitDialog makes the grid, so a selection notice may come while
    // there is none.
    if (!m_pGrid) return;
    Tree().SetFocus();
    m_pGrid->DeleteNonFixedRows();
    bool allowAdd = false;
    const Entry* entry = SelectedEntry();
    if (entry && entry->isType) {
        PvSteelSecType* type = nullptr;
        if (PvSteelSecMgr::FindSecType(entry->id, type)) {
            // A refused kind goes back to the initial selection once; that one being
            // refused too ends there.
            if (!KindAllowed(*type, !m_reselecting)) {
                // ApplyInitialSelection sets m_reselecting and selects the initial type, which
                // brings control back into this method. If that type is refused as well, the inner
                // call sees the flag and returns without a message or another attempt.
                if (!m_reselecting) ApplyInitialSelection();
                return;
            }
            ShowTypeSizes(entry->id);
            allowAdd = type->IsAllowAddSecSize();
            // Every type has a picture (its kind's when it names none), so no type
            // shows the picture of the type chosen before it.
            m_viewer.SetSectType(0);
            m_viewer.SetSectFileName(pv::profiles::TypePictureFile(pv::profiles::TypePictureName(*type)));
            m_viewer.SetCanEdit(false);
            m_viewer.Open();
            m_viewer.ZoomAll();
        } else {
            m_pGrid->SetRowCount(0);
            m_pGrid->SetColumnCount(0);
        }
    }
    // Both buttons follow the type's permission to add sizes; they are disabled for a node or when
    // nothing is selected.
    GetDlgItem(IDC_ADD_SIZE)->EnableWindow(allowAdd);
    GetDlgItem(IDC_DELETE_SIZE)->EnableWindow(allowAdd);
}

// Looks up the size by its type and size names, selects its type in the tree and then its row in
// the grid. Without a size name, or when the names match nothing, the selection stays as it is.
void CSectionMgrDlg::ApplyInitialSelection() {
    if (m_strSizeName.IsEmpty() || !m_pGrid) return;
    const PvSteelSec* size = nullptr;
    if (!PvSteelSecMgr::GetSectionIDFromName(m_strTypeName, m_strSizeName, size)) return;
    const PvSecTypeID typeId = size->SectionID().TypeID();
    PvSteelSecType* type = nullptr;
    if (!PvSteelSecMgr::FindSecType(typeId, type)) return;
    // The former value is put back at the end, so a call made while the flag is already set does
    // not clear it early.
    const bool wasReselecting = std::exchange(m_reselecting, true);
    CTreeCtrl& tree = Tree();
    HTREEITEM found = nullptr;
    // Depth first from the top: the stack holds the items still to look at, the next on top.
    std::vector<HTREEITEM> stack;
    const auto pushChildren = [&](HTREEITEM first) {
        std::vector<HTREEITEM> siblings;
        for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item)) siblings.push_back(item);
        // Siblings are pushed in reverse so that the first is popped first. With top items A and
        // B, where A has children C and D, the visit order is A, C, D, B.
        stack.insert(stack.end(), siblings.rbegin(), siblings.rend());
    };
    pushChildren(tree.GetRootItem());
    while (!stack.empty() && !found) {
        const HTREEITEM item = stack.back();
        stack.pop_back();
        const auto* entry = reinterpret_cast<const Entry*>(tree.GetItemData(item));
        if (entry && entry->isType && entry->id == typeId) found = item;
        pushChildren(tree.GetChildItem(item));
    }
    if (found) {
        // Selecting the item that is already selected sends no selection notice, so the sizes are
        // shown directly.
        if (tree.GetSelectedItem() == found) {
            ShowSelected();
        } else {
            tree.SelectItem(found);
        }
        tree.EnsureVisible(found);
        // Sorting moves rows, so it comes before the row is selected.
        m_pGrid->SortRows();
    }
    m_pGrid->SelectSizeRow(size->SectionID().GetSecSizeID());
    m_reselecting = wasReselecting;
}

void CSectionMgrDlg::OnAddSize() {
    // Takes the same path as the grid's own new event, so the button and the grid follow the same
    // rules.
    if (SelectedType()) m_sizeDirect.CtrlNew(m_pGrid.get());
}

void CSectionMgrDlg::OnDeleteSize() {
    if (SelectedType()) m_sizeDirect.CtrlDel(m_pGrid.get());
}

void CSectionMgrDlg::OnOK() {
    m_wFlags &= static_cast<std::uint16_t>(~kBrowsing);
    const Entry* entry = SelectedEntry();
    PvSteelSecType* type = SelectedType();
    if (!type) return CloseDialog(true);
    CString picture;
    type->GetSecTypePicName(picture);
    if (!KindAllowed(*type, true)) return;
    std::vector<int> rows;
    m_pGrid->GetSelectedRows(rows);
    // A row still marked kNewRow has no size id; RowSizeId would return -1 for it.
    const bool oneSize = rows.size() == 1 && m_pGrid->GetItemData(rows.front(), 0) != CSecSizeGrid::kNewRow;
    if (m_strSizeName.IsEmpty()) {
        // Browsing: the chosen row's size, or none, so that no size of the previous
        // type is taken for one of this type.
        m_curSection = PvSectionID();
        m_curSection.SetSecTypeID(entry->id);
        if (oneSize) m_curSection.SetSecSizeID(m_pGrid->RowSizeId(rows.front()));
        return CloseDialog(true);
    }
    // Just the heading rows are left, so the type has no size to choose.
    if (m_pGrid->GetRowCount() <= m_pGrid->GetFixedRowCount()) {
        AfxMessageBox("应该选中一行");
        return;
    }
    if (!picture.IsEmpty() && picture[0] == '1') {
        MessageBox("不能添加该种类！", "Parvexsoft", MB_ICONINFORMATION);
        return;
    }
    if (!oneSize) {
        MessageBox("应该选中一行！", "Parvexsoft", MB_ICONINFORMATION);
        return;
    }
    m_curSection = PvSectionID();
    m_curSection.SetSecTypeID(entry->id);
    m_curSection.SetSecSizeID(m_pGrid->RowSizeId(rows.front()));
    CloseDialog(true);
}

void CSectionMgrDlg::OnCancel() { CloseDialog(false); }

void CSectionMgrDlg::CloseDialog(bool accepted) {
    // The caller is notified first, while the window is still shown and the selection texts are
    // still set; OnOK has stored m_curSection by then.
    if (accepted && m_pfnSelected) m_pfnSelected();
    ShowWindow(SW_HIDE);
    if (m_hDisabledWnd) ::EnableWindow(m_hDisabledWnd, TRUE);
    if (m_hFrontWnd) ::SetForegroundWindow(m_hFrontWnd);
    if (accepted) m_bAccepted = 1;
    m_strTypeName.Empty();
    m_strSizeName.Empty();
    m_strAllowedKinds.Empty();
}

LRESULT CSectionMgrDlg::OnQueryBrowsing(WPARAM, LPARAM) { return (m_wFlags & kBrowsing) ? 1 : 0; }

// Destroying the window leads through OnDestroy to PostNcDestroy, which deletes the object, so the
// dialog must not be used afterwards.
void CSectionMgrDlg::OnClose() { DestroyWindow(); }

void CSectionMgrDlg::OnDestroy() {
    // The caller's window never stays disabled for a dialog that is gone.
    if (m_hDisabledWnd) ::EnableWindow(m_hDisabledWnd, TRUE);
    // Cleared so that the handle, which may later stand for another window, is not used again.
    m_hDisabledWnd = nullptr;
    CDialog::OnDestroy();
}

void CSectionMgrDlg::PostNcDestroy() {
    // The instance goes with its window; the next showing call makes a new one.
    if (SectionMgrInstance() != this) return;
    // The slot is emptied before the object goes, so SectionMgrInstance does not hand out a dead
    // pointer. An object that is not in the slot is not deleted here.
    SectionMgrInstance() = nullptr;
    delete this;
}
