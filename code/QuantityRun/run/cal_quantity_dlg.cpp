/*
 * Lets the user choose what a quantity run covers and holds that choice until the run takes it.
 * OnInitDialog fills the kind tree from the attribute store and the range box from two fixed
 * texts, then UpdateRangeControls enables either the tree or the pick button. Picking hides the
 * dialog, frees the CAD window for the selection and leaves the ids in m_selIds. The Pop methods
 * empty m_selIds and m_leafDirs from the front.
 */
#include "cal_quantity_dlg.h"

#include "PvAttribStore/AttData.h"
#include "PvToolbox/EntSelect.h"
#include "PvWidgets/PvTreeCtrl.h"
#include "aced/main_frame.h"
#include "mfc/control_bar.h"
#include "mfc/controls.h"
#include "mfc/app.h"
#include "mfc/data_exchange.h"

namespace {

using pv::mfc::ControlKind;

constexpr const char* kSteelRoot = "钢结构";

const pv::mfc::DialogTemplate kCalQuantityTemplate{
    CCalQuantityDlg::IDD,
    "工程量计算",
    0,
    0,
    185,
    231,
    {
        {IDOK, ControlKind::DefPushButton, "计算", 83, 210, 42, 16, WS_TABSTOP},
        {IDCANCEL, ControlKind::PushButton, "取消", 140, 210, 42, 16, WS_TABSTOP},
        {static_cast<UINT>(-1), ControlKind::Static, "计算范围", 4, 10, 33, 8},
        {CCalQuantityDlg::kRangeList, ControlKind::ComboBox, "", 52, 8, 75, 30,
         CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP, "IDC_RANGE"},
        {CCalQuantityDlg::kPickButton, ControlKind::PushButton, "", 164, 7, 18, 14, WS_TABSTOP, "IDC_PICK"},
        {CCalQuantityDlg::kKindTree, ControlKind::TreeView, "Tree1", 2, 28, 180, 174,
         TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS | WS_BORDER |
             WS_TABSTOP,
         "IDC_KINDS"},
    }};
// Must stay below the template: globals of one source file are constructed in order.
const pv::mfc::DialogTemplateRegistration kCalQuantityRegistration(kCalQuantityTemplate);

}  // namespace

BEGIN_MESSAGE_MAP(CCalQuantityDlg, CDialog)
ON_CBN_SELCHANGE(CCalQuantityDlg::kRangeList, OnCbnSelchangeRange)
ON_BN_CLICKED(CCalQuantityDlg::kPickButton, OnBnClickedPick)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnKeepFocus)
END_MESSAGE_MAP()

CCalQuantityDlg::CCalQuantityDlg(CWnd* parent) : CDialog(IDD, parent) {}

// Leaves `id` untouched and returns false once the list is empty, which ends the caller's loop.
bool CCalQuantityDlg::PopSelectedId(AcDbObjectId& id) {
    if (m_selIds.isEmpty()) return false;
    id = m_selIds.first();
    m_selIds.removeAt(0);
    return true;
}

bool CCalQuantityDlg::PopLeafDir(CString& path) {
    if (m_leafDirs.GetSize() == 0) return false;
    path = m_leafDirs[0];
    m_leafDirs.RemoveAt(0);
    return true;
}

void CCalQuantityDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kKindTree, m_treeKinds);
}

BOOL CCalQuantityDlg::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches m_treeKinds; the tree cannot be filled
    // before it.
    CDialog::OnInitDialog();
    FillKindTree();
    auto* range = static_cast<CComboBox*>(GetDlgItem(kRangeList));
    // The box has CBS_SORT, so positions follow the sorted texts, not the order of these calls;
    // m_nRange relies on "全楼层" being 0 and "选择构件" 1.
    range->AddString("全楼层");
    range->AddString("选择构件");
    range->SetCurSel(m_nRange);
    // SetCurSel sends no CBN_SELCHANGE, so the controls are set here.
    UpdateRangeControls();
    return TRUE;
}

void CCalQuantityDlg::FillKindTree() {
    m_treeKinds.DeleteAllItems();
    const HTREEITEM root = m_treeKinds.InsertItem("全部", 0, 0);
    CStringArray groups;
    CString unreadable;
    if (CIAttData::GetSubNodeNames(kSteelRoot, groups)) {
        for (INT_PTR i = 0; i < groups.GetSize(); ++i) m_treeKinds.InsertItem(groups[i], root);
        // A group whose kinds cannot be read stays empty; the groups after it still fill.
        for (HTREEITEM group = m_treeKinds.GetChildItem(root); group != nullptr;
             group = m_treeKinds.GetNextSiblingItem(group)) {
            const CString name = m_treeKinds.GetItemText(group);
            CStringArray kinds;
            // Group "梁" is read at "钢结构\梁".
            if (!CIAttData::GetSubNodeNames(CString(kSteelRoot) + "\\" + name, kinds)) {
                unreadable += "\n" + name;
                continue;
            }
            for (INT_PTR k = 0; k < kinds.GetSize(); ++k) m_treeKinds.InsertItem(kinds[k], group);
        }
    }
    // Expanded last, since an item without children does not expand.
    m_treeKinds.Expand(root, TVE_EXPAND);
    // Unticked kinds are not calculated: the user must know which ones could not be offered.
    if (!unreadable.IsEmpty()) AfxMessageBox("以下构件类型的小类无法读取，不能计算：" + unreadable, MB_ICONWARNING);
}

void CCalQuantityDlg::UpdateRangeControls() {
    const int index = static_cast<CComboBox*>(GetDlgItem(kRangeList))->GetCurSel();
    // With nothing selected GetCurSel gives -1, and both controls stay as they are.
    if (index != 0 && index != 1) return;
    m_treeKinds.EnableWindow(index == 0);
    GetDlgItem(kPickButton)->EnableWindow(index == 1);
}

void CCalQuantityDlg::OnCbnSelchangeRange() { UpdateRangeControls(); }

void CCalQuantityDlg::OnBnClickedPick() {
    // Earlier picks go first, so a cancelled selection leaves none.
    m_selIds.setLogicalLength(0);
    ShowWindow(SW_HIDE);
    CWnd* frame = acedGetAcadFrame();
    // The CAD window is disabled while the dialog is up and must take input for the picking.
    frame->EnableWindow(TRUE);
    frame->SetFocus();
    EntSelect select;
    select.SetTypeFilter("PVPROFILEDBAR,PVSTEELNODE");
    if (select.doIt()) m_selIds = select.ids();
    frame->EnableWindow(FALSE);
    ShowWindow(SW_SHOWNORMAL);
    EnableWindow(TRUE);
    SetFocus();
}

// A nonzero answer keeps the keyboard focus in this modeless dialog instead of letting AutoCAD
// take it back.
LRESULT CCalQuantityDlg::OnKeepFocus(WPARAM, LPARAM) { return 1; }
