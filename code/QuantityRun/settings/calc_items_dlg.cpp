/*
 * Lets the user tick which calculation items apply to each component kind. Selecting a kind in the
 * tree fills the list from the rule store, and a changed tick writes that kind's whole set back,
 * so the dialog keeps no copy of its own. The tree's selection is the shared state: both reading
 * and storing ask it for the kind. OK and Cancel therefore act on the store, saving or closing it,
 * and not on the controls.
 */
#include "calc_items_dlg.h"

#include "PvRuleStore/PvRuleStore.h"
#include "PvSysStore/SysAtt.h"
#include "ShareFacts/ComData.h"
#include "mfc/app.h"
#include "mfc/data_exchange.h"
#include "win32/paths.h"

#ifndef CLBN_CHKCHANGE
// The notification a check list box sends when a tick changes, defined here for headers that lack
// it.
#define CLBN_CHKCHANGE 40
#endif

namespace {

using pv::mfc::ControlKind;

// The steel speciality of the system attribute tree, named below the tree's root.
constexpr const char* kSteelTreeRoot = "钢结构";

const pv::mfc::DialogTemplate kCalcItemsTemplate{
    CDlgDispAdvSet::IDD,
    "Dialog",
    0,
    0,
    233,
    189,
    {
        {CDlgDispAdvSet::kKindTree, ControlKind::TreeView, "", 7, 7, 95, 153,
         TVS_HASBUTTONS | TVS_HASLINES | WS_BORDER | WS_TABSTOP, "IDC_KINDS"},
        {static_cast<UINT>(-1), ControlKind::GroupBox, "", 106, 7, 120, 98},
        {CDlgDispAdvSet::kItemList, ControlKind::ListBox, "", 109, 14, 113, 69,
         LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP, "IDC_ITEMS"},
        {CDlgDispAdvSet::kAllButton, ControlKind::PushButton, "全选", 128, 87, 36, 14, WS_TABSTOP},
        {CDlgDispAdvSet::kNoneButton, ControlKind::PushButton, "全不选", 176, 87, 36, 14, WS_TABSTOP},
        {CDlgDispAdvSet::kRestoreButton, ControlKind::PushButton, "恢复默认", 7, 168, 50, 14, WS_TABSTOP},
        {IDOK, ControlKind::DefPushButton, "确定", 115, 168, 50, 14, WS_TABSTOP},
        {IDCANCEL, ControlKind::PushButton, "取消", 176, 168, 50, 14, WS_TABSTOP},
    }};
// Must stay below the template: objects of one file are built in the order written, and this one
// takes the template while being built.
const pv::mfc::DialogTemplateRegistration kCalcItemsRegistration(kCalcItemsTemplate);

}  // namespace

BEGIN_MESSAGE_MAP(CDlgDispAdvSet, CDialog)
ON_NOTIFY(TVN_SELCHANGED, CDlgDispAdvSet::kKindTree, OnSelChangedKind)
ON_CONTROL(CLBN_CHKCHANGE, CDlgDispAdvSet::kItemList, OnCheckChanged)
ON_BN_CLICKED(CDlgDispAdvSet::kAllButton, OnSelectAll)
ON_BN_CLICKED(CDlgDispAdvSet::kNoneButton, OnSelectNone)
ON_BN_CLICKED(CDlgDispAdvSet::kRestoreButton, OnRestoreDefaults)
END_MESSAGE_MAP()

CDlgDispAdvSet::CDlgDispAdvSet(CWnd* parent, int page) : CDialog(IDD, parent), page_(page) {}

void CDlgDispAdvSet::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kItemList, m_listItems);
    DDX_Control(dx, kKindTree, m_treeKinds);
}

BOOL CDlgDispAdvSet::OnInitDialog() {
    // The base call runs DoDataExchange, which ties the tree and list members to their windows, so
    // it has to come before the tree is filled. The item list is left to OnSelChangedKind.
    CDialog::OnInitDialog();
    SetWindowText("计算项目设置");
    FillKindTree();
    ShrinkLayout();
    return TRUE;
}

void CDlgDispAdvSet::FillKindTree() {
    m_treeKinds.DeleteAllItems();
    CStringArray paths;
    CISysAtt::GetComTreePaths(paths, kSteelTreeRoot);
    // Below the root: "系统属性\钢结构\梁" is handed as "\钢结构\梁".
    CStringArray kept;
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
        const int at = paths[i].Find('\\');
        // Cutting at the first backslash keeps the backslash itself; a path without one has
        // nothing below the root and is dropped.
        if (at >= 0) kept.Add(paths[i].Mid(at));
    }
    m_treeKinds.ImpByPaths(kept, nullptr, TRUE);
    if (const HTREEITEM root = m_treeKinds.GetRootItem()) m_treeKinds.Expand(root, TVE_EXPAND);
}

// The dialog opens a quarter lower than its template; the tree and the bottom row of
// buttons follow, the item list and its buttons stay.
void CDlgDispAdvSet::ShrinkLayout() {
    CRect window;
    GetWindowRect(&window);
    const int height = window.Height();
    // A quarter of the whole window, title bar included. At a height of 400 the window becomes
    // 300, the tree loses 100 and the bottom buttons move up by 100, so they keep their distance
    // from the lower edge.
    const int quarter = height / 4;
    MoveWindow(window.left, window.top, window.Width(), height * 3 / 4, TRUE);
    CRect tree;
    m_treeKinds.GetWindowRect(&tree);
    // GetWindowRect answers in screen coordinates, but a child window is moved in its parent's
    // client coordinates.
    ScreenToClient(&tree);
    m_treeKinds.MoveWindow(tree.left, tree.top, tree.Width(), tree.Height() - quarter, TRUE);
    for (UINT id : {kRestoreButton, static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL)}) {
        CWnd* button = GetDlgItem(id);
        if (button == nullptr) continue;
        CRect rect;
        button->GetWindowRect(&rect);
        ScreenToClient(&rect);
        button->MoveWindow(rect.left, rect.top - quarter, rect.Width(), rect.Height(), TRUE);
    }
    Invalidate();
}

void CDlgDispAdvSet::FillItemList() {
    m_listItems.ResetContent();
    CString kind;
    m_treeKinds.GetItemDir(kind, nullptr);
    CStringArray pairs;
    CStringArray unused;
    CFaceSysRule::GetCalItemsSet(kind, pairs, unused);
    // Names and flags alternate: "A", "1", "B", "0" lists A ticked and B clear. A last name
    // without its flag is left out, and a flag other than "1" counts as clear.
    for (INT_PTR i = 0; i + 1 < pairs.GetSize(); i += 2) {
        const int line = m_listItems.AddString(pairs[i]);
        m_listItems.SetCheck(line, pairs[i + 1] == "1" ? 1 : 0);
    }
}

void CDlgDispAdvSet::StoreListedItems() {
    // The kind is read from the tree at the time of storing, so the list must still show that
    // kind's items; otherwise one kind's ticks would be stored under another.
    CString kind;
    m_treeKinds.GetItemDir(kind, nullptr);
    CStringArray pairs;
    for (int i = 0; i < m_listItems.GetCount(); ++i) {
        CString name;
        m_listItems.GetText(i, name);
        pairs.Add(name);
        pairs.Add(m_listItems.GetCheck(i) == 1 ? "1" : "0");
    }
    CFaceSysRule::SetCalItemsSet(kind, pairs);
}

void CDlgDispAdvSet::SetAllTicks(int tick) {
    for (int i = 0; i < m_listItems.GetCount(); ++i) m_listItems.SetCheck(i, tick);
    // Stored once after the loop, since the whole set is written each time.
    StoreListedItems();
}

void CDlgDispAdvSet::OnSelChangedKind(NMHDR*, LRESULT* result) {
    // Nothing has to be stored for the kind being left: its ticks went into the store as they
    // changed.
    FillItemList();
    *result = 0;
}

void CDlgDispAdvSet::OnCheckChanged() { StoreListedItems(); }

void CDlgDispAdvSet::OnRestoreDefaults() {
    if (!CFaceSysRule::SetCalItemsBySys())
        AfxMessageBox("系统的计算规则文件" +
                      CString(pv::path::Join(CComData::GetComParSysDir().view(), "rule/SysDefRule.xml")) +
                      "不能读入（" + CFaceSysRule::GetLastError() + "），计算规则没有改变!");
    // Refilled after a failure too, so the list shows what the store holds in either case.
    FillItemList();
}

void CDlgDispAdvSet::OnOK() {
    // The rules held stay as set; the message says that the file kept what it had.
    if (!CFaceSysRule::Save())
        AfxMessageBox("计算规则不能保存到" + CFaceSysRule::GetFileName() + "（" + CFaceSysRule::GetLastError() +
                      "），该文件保持原样!");
    // The dialog closes even when saving failed; the user has been told by then.
    CDialog::OnOK();
}

void CDlgDispAdvSet::OnCancel() {
    // Ticks are already in the store at this point, so closing the dialog alone would not undo
    // them.
    CFaceSysRule::Close();
    CDialog::OnCancel();
}
