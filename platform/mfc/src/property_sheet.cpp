/*
 * Runs a modal dialog that shows one page at a time under a tab control. DoModal builds the
 * sheet's template from its pages' sizes, and OnInitDialog then fills the tabs and shows the
 * starting page. ShowPage creates a page's window when it is first shown, so the button handlers
 * pass over pages without one. Tab indexes and positions in pages_ are the same numbers, and
 * active_ holds the one on show; OnKillActive lets that page refuse to be left.
 */
#include "mfc/property_sheet.h"

#include <algorithm>
#include <typeinfo>

#include "win32/module.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

CPropertyPage::CPropertyPage(UINT templateId, UINT) : CDialog(templateId, nullptr) {}

namespace {
// A page's template lies in the library that defines the page's class.
const pv::mfc::DialogTemplate* PageTemplate(const CPropertyPage& page) {
    // typeid on the reference gives the page's actual derived class, so the search goes by that
    // class and not by CPropertyPage.
    return pv::mfc::FindDialogTemplate(page.GetTemplateId(), pv::module::ModuleContaining(&typeid(page)));
}
}  // namespace

// Tab texts are needed before a page has a window, so without an explicit title or an attached
// template the caption comes from the template found through the page's class.
CString CPropertyPage::GetCaption() const {
    if ((m_psp.dwFlags & PSP_USETITLE) && m_psp.pszTitle) return CString(m_psp.pszTitle);
    const pv::mfc::DialogTemplate* own = GetTemplate();
    if (!own) own = PageTemplate(*this);
    return own ? CString(own->caption) : CString();
}

void CPropertyPage::SetModified(BOOL changed) {
    modified_ = changed != FALSE;
    CWnd* sheet = GetParent();
    CWnd* apply = (changed && sheet) ? sheet->GetDlgItem(ID_APPLY_NOW) : nullptr;
    if (apply) apply->EnableWindow(TRUE);
}

BEGIN_MESSAGE_MAP(CPropertySheet, CDialog)
ON_BN_CLICKED(ID_APPLY_NOW, OnApplyNow)
ON_NOTIFY(TCN_SELCHANGING, AFX_IDC_TAB_CONTROL, OnTabChanging)
ON_NOTIFY(TCN_SELCHANGE, AFX_IDC_TAB_CONTROL, OnTabChanged)
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet(LPCTSTR caption, CWnd* parent, UINT selectPage)
    : CDialog(0, parent), caption_(caption ? caption : ""), firstPage_(selectPage) {}

CPropertySheet::~CPropertySheet() = default;

// Only the pointer is kept and the destructor deletes no page, so a page must outlive the sheet's
// use of it. Until the tab control exists the page just waits in pages_, and OnInitDialog adds its
// tab.
void CPropertySheet::AddPage(CPropertyPage* page) {
    if (!page) return;
    pages_.push_back(page);
    if (CTabCtrl* tab = GetTabControl()) tab->InsertItem(tab->GetItemCount(), page->GetCaption());
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? pages_[static_cast<size_t>(index)] : nullptr;
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(active_); }

CTabCtrl* CPropertySheet::GetTabControl() const { return dynamic_cast<CTabCtrl*>(GetDlgItem(AFX_IDC_TAB_CONTROL)); }

// Each failure returns before anything is hidden, so the page on show stays. OnKillActive isn't
// asked here; callers that leave a page do that first.
bool CPropertySheet::ShowPage(int index) {
    CPropertyPage* page = GetPage(index);
    if (!page) return false;
    if (!page->IsWindow()) {
        const pv::mfc::DialogTemplate* pageTemplate = PageTemplate(*page);
        if (!pageTemplate) return false;
        page->m_pParentWnd = this;
        if (!page->CreateFromTemplate(*pageTemplate, this, WS_CHILD)) return false;
        // The template's units are scaled by 6/4 across and 13/8 down: a page of 200 by 100
        // becomes 300 by 162.
        page->MoveWindow(7, 25, pageTemplate->cx * 6 / 4, pageTemplate->cy * 13 / 8);
    }
    if (CPropertyPage* previous = GetActivePage(); previous && previous != page) previous->ShowWindow(SW_HIDE);
    // Set before OnSetActive, so a page that asks for the active page from there gets itself.
    active_ = index;
    page->OnSetActive();
    page->ShowWindow(SW_SHOW);
    if (CTabCtrl* tab = GetTabControl()) tab->SetCurSel(index);
    return true;
}

BOOL CPropertySheet::SetActivePage(int index) {
    if (!GetPage(index)) return FALSE;
    // Without a window there is no page to leave or show; the index is kept for OnInitDialog to
    // start with.
    if (!IsWindow()) {
        firstPage_ = static_cast<UINT>(index);
        return TRUE;
    }
    if (CPropertyPage* leaving = GetActivePage(); leaving && index != active_ && !leaving->OnKillActive()) return FALSE;
    return ShowPage(index) ? TRUE : FALSE;
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* page) {
    auto it = std::find(pages_.begin(), pages_.end(), page);
    return it == pages_.end() ? FALSE : SetActivePage(static_cast<int>(it - pages_.begin()));
}

INT_PTR CPropertySheet::DoModal() {
    // The sheet's window: the tab control over the largest page, the buttons below it.
    int cx = 200;
    int cy = 100;
    // A page without a template adds nothing to the size, and 200 by 100 stays the minimum.
    for (CPropertyPage* page : pages_)
        if (const auto* pageTemplate = PageTemplate(*page)) {
            cx = std::max(cx, pageTemplate->cx);
            cy = std::max(cy, pageTemplate->cy);
        }
    using pv::mfc::ControlKind;
    sheetTemplate_ = pv::mfc::DialogTemplate{0, caption_.GetString(), 0, 0, cx + 14, cy + 50, {}};
    sheetTemplate_.items.push_back({AFX_IDC_TAB_CONTROL, ControlKind::Tab, "", 4, 4, cx + 6, cy + 20});
    int x = cx + 14 - 54;
    // The buttons are collected and placed from right to left, 54 apart. With cx 200 and no help
    // button, Apply gets x 160, Cancel 106 and OK 52; the reversed insertion then puts them into
    // the template from left to right.
    std::vector<pv::mfc::DialogItem> buttons;
    if (m_psh.dwFlags & PSH_HASHELP) buttons.push_back({IDHELP, ControlKind::PushButton, "帮助", 0, 0, 50, 14});
    if (!(m_psh.dwFlags & PSH_NOAPPLYNOW))
        buttons.push_back({ID_APPLY_NOW, ControlKind::PushButton, "应用", 0, 0, 50, 14, WS_DISABLED});
    buttons.push_back({IDCANCEL, ControlKind::PushButton, "取消", 0, 0, 50, 14});
    buttons.push_back({IDOK, ControlKind::DefPushButton, "确定", 0, 0, 50, 14});
    for (auto& button : buttons) {
        button.x = x;
        button.y = cy + 30;
        x -= 54;
    }
    sheetTemplate_.items.insert(sheetTemplate_.items.end(), buttons.rbegin(), buttons.rend());
    return RunModal(sheetTemplate_);
}

BOOL CPropertySheet::OnInitDialog() {
    CTabCtrl* tab = GetTabControl();
    for (CPropertyPage* page : pages_) tab->InsertItem(tab->GetItemCount(), page->GetCaption());
    // A starting index past the end falls back to the last page: 5 with three pages gives 2. With
    // no pages it becomes -1, which ShowPage turns down.
    ShowPage(std::min(static_cast<int>(firstPage_), GetPageCount() - 1));
    return TRUE;
}

void CPropertySheet::OnOK() {
    // Only the active page can still object here; one refusal keeps the sheet open before any
    // page's OnOK has run.
    if (CPropertyPage* active = GetActivePage(); active && !active->OnKillActive()) return;
    for (CPropertyPage* page : pages_)
        if (page->IsWindow()) page->OnOK();
    EndDialog(IDOK);
}

void CPropertySheet::OnCancel() {
    for (CPropertyPage* page : pages_)
        if (page->IsWindow()) page->OnCancel();
    EndDialog(IDCANCEL);
}

void CPropertySheet::OnApplyNow() {
    if (CPropertyPage* active = GetActivePage(); active && !active->OnKillActive()) return;
    // Pages with no window or no change are skipped, and the mark is cleared only after OnApply,
    // which can therefore still see it.
    for (CPropertyPage* page : pages_)
        if (page->IsWindow() && page->IsModified()) {
            page->OnApply();
            page->SetModified(FALSE);
        }
}

// A result of 1 makes the tab control keep its current tab; OnTabChanged shows the new page once
// the switch has been allowed.
void CPropertySheet::OnTabChanging(NMHDR*, LRESULT* result) {
    CPropertyPage* leaving = GetActivePage();
    *result = (leaving && !leaving->OnKillActive()) ? 1 : 0;
}

void CPropertySheet::OnTabChanged(NMHDR*, LRESULT* result) {
    ShowPage(GetTabControl()->GetCurSel());
    *result = 0;
}
