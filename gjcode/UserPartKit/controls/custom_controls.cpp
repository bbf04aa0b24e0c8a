/*
 * Creates the windows of the page's edit, button, check box, static and group box controls, and
 * turns their notifications into values and actions. Each CreateCtrl builds the window at the
 * place its element gave and ends with Finish, which is skipped when creation fails. Reflected
 * messages let a control handle its own notification: the edit takes over its text, while the
 * buttons start their action. Saving and loading work on the stored value, not on the window.
 */
#include "custom_controls.h"

#include "CalcRuleReader/NameValueList.h"

namespace {

constexpr int kFieldWidth = 80;
constexpr int kCheckWidth = 40;
constexpr int kHeight = 20;
constexpr UINT kNoOwnId = 0xFFFF;
// Styles the window model keeps as given and does not name: a sunken edge, a centred
// caption, a centred static text.
constexpr DWORD kClientEdge = 0x00000200u;
constexpr DWORD kCentredCaption = 0x0300u;
constexpr DWORD kCentredText = 0x1u;

}  // namespace

// ---- edit ----

BEGIN_MESSAGE_MAP(CCustomEdit, CEdit)
ON_CONTROL_REFLECT(EN_KILLFOCUS, OnKillFocusReflect)
END_MESSAGE_MAP()

void CCustomEdit::CreateCtrl(CWnd* page) {
    if (!CreateEx(kClientEdge, "Edit", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                  PlacedRect(kFieldWidth, kHeight), page, static_cast<UINT>(m_id)))
        return;
    if (!m_paraValue.IsEmpty()) SetWindowText(m_paraValue);
    Finish();
}

void CCustomEdit::MoveCtrl(const CRect& rect) {
    if (IsWindow()) MoveWindow(rect);
}

void CCustomEdit::SaveValue(CStringArray& values) {
    SaveEnable(values);
    // An edit without a parameter name writes just its enable pair, unlike the buttons, which
    // write their value pair even then.
    if (!m_paraName.IsEmpty()) pv::rules::WritePair(values, m_paraName, m_paraValue);
}

void CCustomEdit::LoadValue(const CStringArray& values) {
    LoadEnable(values);
    if (!m_paraName.IsEmpty()) LoadParameter(values);
}

// Until the focus leaves the field, the stored value, and so what SaveValue writes, is the text
// from before the edit.
void CCustomEdit::OnKillFocusReflect() { GetWindowText(m_paraValue); }

// ---- button ----

BEGIN_MESSAGE_MAP(CCustomButton, CButton)
ON_CONTROL_REFLECT(BN_CLICKED, OnClickedReflect)
END_MESSAGE_MAP()

void CCustomButton::CreateCtrl(CWnd* page) {
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | kCentredCaption;
    if (!Create(m_text, style, PlacedRect(kFieldWidth, kHeight), page, static_cast<UINT>(m_id))) return;
    Finish();
}

void CCustomButton::MoveCtrl(const CRect& rect) {
    if (IsWindow()) MoveWindow(rect);
}

void CCustomButton::OnClickedReflect() { RunAction(); }

// ---- check box ----

BEGIN_MESSAGE_MAP(CCustomCheckBox, CButton)
ON_CONTROL_REFLECT(BN_CLICKED, OnClickedReflect)
END_MESSAGE_MAP()

void CCustomCheckBox::CreateCtrl(CWnd* page) {
    if (!Create(m_text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, PlacedRect(kCheckWidth, kHeight), page,
                static_cast<UINT>(m_id)))
        return;
    // Anything but "0" shows as checked, an empty value too; the stored value itself changes at
    // the first click.
    SetCheck(m_paraValue == "0" ? BST_UNCHECKED : BST_CHECKED);
    Finish();
}

void CCustomCheckBox::OnClickedReflect() {
    // An automatic check box has already toggled when BN_CLICKED arrives, so GetCheck gives the
    // new state. It must be stored before RunAction, which passes the stored value as the first
    // argument.
    SetValue(CString(GetCheck() == BST_CHECKED ? '1' : '0'));
    RunAction();
}

// ---- static text and group box ----

void CCustomStatic::CreateCtrl(CWnd* page) {
    if (!Create(m_text, WS_CHILD | WS_VISIBLE | kCentredText, PlacedRect(kFieldWidth, kHeight), page, kNoOwnId)) return;
    Finish();
}

void CCustomGroupBox::CreateCtrl(CWnd* page) {
    // FillingRect dereferences the page, so the null test has to come first.
    if (!page || !Create(m_text, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, FillingRect(page), page, static_cast<UINT>(m_id)))
        return;
    Finish();
}
