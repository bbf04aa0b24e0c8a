/*
 * Runs a modal panel that edits one member through four tabbed pages. The member is opened and
 * closed again for each step instead of being held open, so that the pages can open it for their
 * own changes. Its name and settings are handed to the pages before their windows are created. The
 * height and stretch pages change the member as values are accepted; the close button takes what
 * their boxes still hold if one of them is showing, then sets the attribute name and ends the
 * dialog.
 */
#include "member_modify_dlg.h"

#include <array>

#include "PvBaseTools/ModuleResources.h"
#include "PvEntities/ProfiledBar.h"
#include "acdb/open_object.h"
#include "aced/command_line.h"
#include "aced/main_frame.h"
#include "acrx/acut.h"
#include "mfc/control_bar.h"
#include "mfc/controls.h"
#include "panel_member.h"

namespace {

using pv::mfc::ControlKind;

constexpr UINT kCaption = 257;
constexpr UINT kTabs = 223;
constexpr UINT kCloseButton = 270;

const char* const kTabTexts[] = {"属性", "位置调整", "高度调整", "杆件拉伸"};
// These numbers index the tab texts and the array from Pages() alike, so a page added or moved
// must change in all three places.
enum Tab { kAttribTab, kInsertTab, kHeightTab, kLengthTab };

const pv::mfc::DialogTemplate kMemberModifyDlgTemplate{
    CMemberModifyDlg::IDD,
    "构件修改",
    0,
    0,
    254,
    197,
    {
        {kCaption, ControlKind::Static, "构件修改", 7, 7, 233, 8},
        {kTabs, ControlKind::Tab, "", 7, 21, 240, 150},
        {kCloseButton, ControlKind::PushButton, "关闭", 185, 176, 50, 14},
    },
    WS_POPUP | WS_CAPTION | WS_SYSMENU};
const pv::mfc::DialogTemplateRegistration kMemberModifyDlgRegistration(kMemberModifyDlgTemplate);

// The component's own name: what follows the last backslash of the attribute name,
// the whole name when there is none or it is the first character.
CString ComponentName(const CString& attName) {
    const int slash = attName.ReverseFind('\\');
    return slash > 0 ? attName.Mid(slash + 1) : attName;
}

}  // namespace

BEGIN_MESSAGE_MAP(CMemberModifyDlg, CDialog)
ON_NOTIFY(TCN_SELCHANGE, kTabs, OnTabChanged)
ON_BN_CLICKED(kCloseButton, OnCloseButton)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnKeepFocus)
END_MESSAGE_MAP()

CMemberModifyDlg::CMemberModifyDlg(CWnd* parent)
    : CDialog(IDD, parent), attribPage_(nullptr), insertPage_(nullptr), heightPage_(nullptr), lengthPage_(nullptr) {}

CTabCtrl* CMemberModifyDlg::Tab() const { return static_cast<CTabCtrl*>(GetDlgItem(kTabs)); }

BOOL CMemberModifyDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Tab()->DeleteAllItems();
    for (int i = 0; i < static_cast<int>(std::size(kTabTexts)); ++i) Tab()->InsertItem(i, kTabTexts[i]);
    // Without a member that opens there is nothing the pages could show or change.
    if (!ReadMember()) return FALSE;
    const bool creating = !pagesCreated_;
    if (creating) CreatePages();
    insertPage_.AttachBars(m_Selection);
    if (creating) {
        for (CWnd* page : Pages()) {
            page->SetParent(Tab());
            page->ModifyStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_CHILD);
            page->ShowWindow(SW_SHOW);
        }
    }
    // MoveWindow places a child within its parent's client area, so the pages must already belong
    // to the tab control here.
    FitPagesToTab();
    Tab()->SetCurSel(kAttribTab);
    ShowPage(kAttribTab);
    MoveToFrameCorner();
    return TRUE;
}

bool CMemberModifyDlg::ReadMember() {
    pvhub::PanelMember bar(m_Selection);
    if (!bar) return false;
    const CString attName = bar->GetAttName();
    SetDlgItemText(kCaption, "构件名称:" + ComponentName(attName));
    short number = -1;
    double x = 0.0;
    double y = 0.0;
    double angle = 0.0;
    bar->GetInsPtInfo(number, x, y, angle);
    insertPage_.SetSetting(number, x, y, angle, bar->GetPosState());
    bar.Close();
    // The attribute page loads its list from this path in OnInitDialog, so the path has to be set
    // before CreatePages runs.
    attribPage_.SetAttPath(attName);
    return true;
}

void CMemberModifyDlg::CreatePages() {
    // Set before the pages are created: without a parent dialog their Refresh returns before it
    // reads the member.
    heightPage_.m_pParentDlg = this;
    lengthPage_.m_pParentDlg = this;
    attribPage_.CreatePage(Tab());
    insertPage_.CreateInPanel(Tab());
    heightPage_.CreatePage(Tab());
    lengthPage_.CreatePage(Tab());
    pagesCreated_ = true;
}

void CMemberModifyDlg::FitPagesToTab() {
    CRect area;
    Tab()->GetClientRect(&area);
    // A client area of 360 by 240 gives pages from (4, 20) to (356, 236); the 20 pixels at the top
    // leave the tab labels uncovered.
    area.left += 4;
    area.right -= 4;
    area.bottom -= 4;
    area.top += 20;
    for (CWnd* page : Pages()) page->MoveWindow(area);
}

std::array<CWnd*, 4> CMemberModifyDlg::Pages() { return {&attribPage_, &insertPage_, &heightPage_, &lengthPage_}; }

void CMemberModifyDlg::ShowPage(int tab) {
    const std::array<CWnd*, 4> pages = Pages();
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) pages[i]->ShowWindow(i == tab ? SW_SHOW : SW_HIDE);
}

void CMemberModifyDlg::MoveToFrameCorner() {
    CRect frame;
    CRect own;
    acedGetAcadFrame()->GetWindowRect(&frame);
    GetWindowRect(&own);
    MoveWindow(frame.right - own.Width(), frame.bottom - own.Height(), own.Width(), own.Height());
}

void CMemberModifyDlg::OnTabChanged(NMHDR*, LRESULT* result) {
    *result = 0;
    // A panel whose member did not open has tabs but no pages behind them.
    if (!pagesCreated_) return;
    const int tab = Tab()->GetCurSel();
    // Another tab may have changed the member meanwhile, so these pages are read anew before they
    // show. For the stretch page this also moves its zero: distances now count from the ends at
    // this moment.
    switch (tab) {
        case kInsertTab: insertPage_.AttachBars(m_Selection); break;
        case kHeightTab: heightPage_.Refresh(); break;
        case kLengthTab: lengthPage_.Refresh(); break;
        default: break;
    }
    ShowPage(tab);
}

bool CMemberModifyDlg::TakeTypedValues() {
    if (!pagesCreated_) return true;
    switch (Tab()->GetCurSel()) {
        case kHeightTab: return heightPage_.TakeTyped();
        case kLengthTab: return lengthPage_.TakeTyped();
        default: return true;
    }
}

void CMemberModifyDlg::OnCloseButton() {
    if (m_Selection.isEmpty()) return;
    // A value typed into a box that still has the focus has not been taken yet: Close
    // takes it. A refused one keeps the panel open, the box showing the member's value.
    if (!TakeTypedValues()) return;
    pvhub::PanelMember bar(m_Selection);
    if (!bar) return;
    // What was changed in the attribute definition reaches the member.
    bar->SetAttName(attribPage_.GetAttPath());
    bar.Close();
    EndDialog(IDOK);
}

// Leaves without calling TakeTypedValues or setting the attribute name; what the pages have
// already applied to the member is not taken back.
void CMemberModifyDlg::OnCancel() { EndDialog(IDCANCEL); }

LRESULT CMemberModifyDlg::OnKeepFocus(WPARAM, LPARAM) { return keepFocus_ ? TRUE : FALSE; }

namespace pvhub {

void ShowModifyPanel(AcDbObjectId member) {
    {
        PvProfiledBar* bar = nullptr;
        // A trial open for writing: a member that cannot be changed is reported before a panel
        // appears, and one that can is closed at once because the pages open it themselves.
        if (acdbOpenObject(bar, member, AcDb::kForWrite) != Acad::eOk) {
            acutPrintf("\n构件不能打开（可能在锁定的图层上），不能修改\n");
            return;
        }
        bar->close();
    }
    const CModuleResourceScope resources(reinterpret_cast<const void*>(&ShowModifyPanel));
    CMemberModifyDlg panel;
    panel.m_Selection.append(member);
    panel.DoModal();
    // Posted, not sent: the Escape waits in the queue and reaches the command line once control is
    // back in the message loop.
    acedGetAcadDockCmdLine()->PostMessage(WM_CHAR, VK_ESCAPE, 0);
}

}  // namespace pvhub
