/*
 * Builds the column and beam level bars from templates held in code and carries their texts from
 * one bar to the next. Creating a bar runs its OnInitDialog, which fills the lists and shows the
 * remembered text or a preset; CreateNearView then places the bar and hands the focus back.
 * Reading a list through ReadListText stores its text in the shared LevelTexts, where the next bar
 * finds it.
 */
#include "level_bars.h"

#include "aced/main_frame.h"
#include "mfc/controls.h"
#include "mfc/control_bar.h"
#include "mfc/window_system.h"

namespace pvhub {

namespace {

using pv::mfc::ControlKind;

// CBS_DROPDOWN lets a level be typed that no preset has. CBS_SORT orders added items as text,
// which matches the order of the numbers while presets are "0" or four digits long; "12000" would
// land before "3000" and shift the fallback indexes.
constexpr DWORD kLevelList = CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

// Rectangles are x, y, width, height in dialog units.
const pv::mfc::DialogTemplate kColumnLevels{
    kColumnLevelDialog,
    "柱标高",
    0,
    0,
    243,
    19,
    {
        {0, ControlKind::Static, "底标高(mm)", 5, 5, 42, 8},
        {kBottomLevelList, ControlKind::ComboBox, "", 48, 3, 68, 120, kLevelList, "IDC_BOTTOM"},
        {0, ControlKind::Static, "顶标高(mm)", 125, 5, 42, 8},
        {kTopLevelList, ControlKind::ComboBox, "", 168, 3, 68, 120, kLevelList, "IDC_TOP"},
    },
    WS_CHILD};

const pv::mfc::DialogTemplate kBeamLevels{
    kBeamLevelDialog,
    "梁标高",
    0,
    0,
    135,
    17,
    {
        {0, ControlKind::Static, "顶标高(mm)", 5, 4, 42, 8},
        {kTopLevelList, ControlKind::ComboBox, "", 50, 2, 80, 120, kLevelList, "IDC_TOP"},
    },
    WS_CHILD};

// Statics of one source file are built in the order of their definitions, so the registrations
// must stay below the templates they take.
const pv::mfc::DialogTemplateRegistration kColumnLevelsRegistration(kColumnLevels);
const pv::mfc::DialogTemplateRegistration kBeamLevelsRegistration(kBeamLevels);

const char* const kColumnBottoms[] = {"0", "2800", "3000", "3300", "3600", "3900", "4200", "4500", "6000"};
const char* const kColumnTops[] = {"3000", "3300", "3600", "3900", "4200", "4500", "6000", "9000"};
const char* const kBeamTops[] = {"3300", "3600", "3900", "4200", "4500", "6000", "9000"};

struct LevelTexts {
    CString columnBottom;
    CString columnTop;
    CString beamTop;
};

// The texts are made on the first call and shared by all bars, so they outlive the bar that stored
// them.
LevelTexts& Remembered() {
    static LevelTexts texts;
    return texts;
}

// The id must name a combo box of the bar's template, as the cast and the dereference rely on it.
CComboBox& List(CWnd& bar, UINT id) { return *static_cast<CComboBox*>(bar.GetDlgItem(id)); }

template <std::size_t N>
void Fill(CComboBox& list, const char* const (&items)[N]) {
    for (const char* item : items) list.AddString(item);
}

// The remembered text, or else the item at `fallback`.
void ShowRememberedOr(CComboBox& list, const CString& remembered, int fallback) {
    // A remembered text goes into the edit field rather than being selected, since it may be a
    // typed level missing from the list. The fallback is an index into the sorted list: 0 gives
    // "3000" for column tops.
    if (remembered.IsEmpty())
        list.SetCurSel(fallback);
    else
        list.SetWindowText(remembered);
}

}  // namespace

void ForgetLevelTexts() { Remembered() = LevelTexts{}; }

}  // namespace pvhub

BEGIN_MESSAGE_MAP(CLevelBar, CDialog)
ON_MESSAGE(WM_ACAD_KEEPFOCUS, OnKeepFocusQuery)
END_MESSAGE_MAP()

BOOL CLevelBar::CreateNearView() {
    CWnd* frame = pv::ui::HostMainWindow();
    if (!CDialog::Create(GetTemplateId(), frame)) return FALSE;
    ShowWindow(SW_SHOW);
    CRect bar;
    GetWindowRect(&bar);
    CRect view;
    acedGetAcadDwgView()->GetWindowRect(&view);
    // GetWindowRect gives screen coordinates, while MoveWindow places a child in its parent's
    // client coordinates.
    if (GetParent()) GetParent()->ScreenToClient(&view);
    MoveWindow(view.left + 5, view.top + 5, bar.Width(), bar.Height());
    if (frame) frame->SetFocus();
    // The focus the dialog gave its first list while it was made is not the user's.
    m_bKeepFocus = false;
    return TRUE;
}

CString CLevelBar::ReadListText(UINT listId, CString& memory) {
    UpdateData(TRUE);
    CString text;
    GetDlgItem(listId)->GetWindowText(text);
    // An emptied field is remembered as empty too, so the next bar shows its fallback preset.
    memory = text;
    return text;
}

BEGIN_MESSAGE_MAP(CZHeightDlg, CLevelBar)
ON_CBN_SETFOCUS(pvhub::kBottomLevelList, OnListFocus)
ON_CBN_SETFOCUS(pvhub::kTopLevelList, OnListFocus)
ON_CBN_SELCHANGE(pvhub::kBottomLevelList, OnListPicked)
ON_CBN_SELCHANGE(pvhub::kTopLevelList, OnListPicked)
END_MESSAGE_MAP()

BOOL CZHeightDlg::Create() { return CreateNearView(); }

BOOL CZHeightDlg::OnInitDialog() {
    CLevelBar::OnInitDialog();
    CComboBox& top = pvhub::List(*this, pvhub::kTopLevelList);
    CComboBox& bottom = pvhub::List(*this, pvhub::kBottomLevelList);
    pvhub::Fill(bottom, pvhub::kColumnBottoms);
    pvhub::Fill(top, pvhub::kColumnTops);
    pvhub::ShowRememberedOr(top, pvhub::Remembered().columnTop, 0);
    pvhub::ShowRememberedOr(bottom, pvhub::Remembered().columnBottom, 0);
    return TRUE;
}

CString CZHeightDlg::GetTopText() { return ReadListText(pvhub::kTopLevelList, pvhub::Remembered().columnTop); }

CString CZHeightDlg::GetBottomText() { return ReadListText(pvhub::kBottomLevelList, pvhub::Remembered().columnBottom); }

BEGIN_MESSAGE_MAP(CLHeightDlg, CLevelBar)
ON_CBN_SETFOCUS(pvhub::kTopLevelList, OnListFocus)
ON_CBN_SELCHANGE(pvhub::kTopLevelList, OnListPicked)
END_MESSAGE_MAP()

BOOL CLHeightDlg::Create(int mode) {
    // The mode must be set before the window is made, because creation calls OnInitDialog, which
    // reads it.
    m_nMode = mode;
    return CreateNearView();
}

BOOL CLHeightDlg::OnInitDialog() {
    CLevelBar::OnInitDialog();
    CComboBox& top = pvhub::List(*this, pvhub::kTopLevelList);
    const CString& remembered = pvhub::Remembered().beamTop;
    // The path's own heights are fixed here: the list stays unfilled and disabled, but GetTopText
    // still reads and remembers the text shown.
    if (m_nMode == 2) {
        top.SetWindowText(pvhub::kFollowPath);
        top.EnableWindow(FALSE);
        return TRUE;
    }
    pvhub::Fill(top, pvhub::kBeamTops);
    if (m_nMode == 0) {
        // InsertString ignores the list's sorting, so this item stays first and moves "3300" to
        // index 1, the fallback below.
        top.InsertString(0, pvhub::kFollowPath);
        pvhub::ShowRememberedOr(top, remembered, 1);
    } else {
        // The text remembered from a bar of another mode may be the follow-path item, which this
        // mode does not offer; it counts as nothing remembered, and "3300" at index 0 is shown.
        pvhub::ShowRememberedOr(top, remembered == pvhub::kFollowPath ? CString() : remembered, 0);
    }
    return TRUE;
}

CString CLHeightDlg::GetTopText() { return ReadListText(pvhub::kTopLevelList, pvhub::Remembered().beamTop); }
