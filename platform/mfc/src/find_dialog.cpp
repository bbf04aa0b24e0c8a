/*
 * Shows a modeless find dialog and reports the user's choices to its owner. Create stores the text
 * and flags, and OnInitDialog copies them into the controls. Each button press reads the controls
 * back into the same members before a registered message carries the dialog's pointer to the
 * owner. The owner is told through flags whether to search or that the dialog is closing.
 */
#include "mfc/find_dialog.h"

namespace {

using pv::mfc::ControlKind;
// kUp carries WS_GROUP so that the two direction buttons form one radio group.
const pv::mfc::DialogTemplate kFindTemplate{
    CFindReplaceDialog::kTemplateId,
    "查找",
    0,
    0,
    236,
    62,
    {{0, ControlKind::Static, "查找内容(&N):", 4, 8, 48, 8},
     {CFindReplaceDialog::kFindWhat, ControlKind::Edit, "", 54, 7, 114, 12},
     {CFindReplaceDialog::kWholeWord, ControlKind::CheckBox, "全字匹配(&W)", 4, 26, 100, 12},
     {CFindReplaceDialog::kMatchCase, ControlKind::CheckBox, "区分大小写(&C)", 4, 42, 64, 12},
     {CFindReplaceDialog::kDirection, ControlKind::GroupBox, "方向", 107, 26, 68, 28},
     {CFindReplaceDialog::kUp, ControlKind::RadioButton, "向上(&U)", 111, 38, 25, 12, WS_GROUP},
     {CFindReplaceDialog::kDown, ControlKind::RadioButton, "向下(&D)", 138, 38, 35, 12},
     {IDOK, ControlKind::DefPushButton, "查找下一个(&F)", 182, 5, 50, 14},
     {IDCANCEL, ControlKind::PushButton, "取消", 182, 23, 50, 14}},
    WS_POPUP | WS_CAPTION | WS_SYSMENU};
// Declared after the template, so it is destroyed first and the registry never points at a dead
// template.
const pv::mfc::DialogTemplateRegistration kRegistration(kFindTemplate);

UINT FindMessage() {
    // Registering the same string gives the same number everywhere, so an owner that registers
    // FINDMSGSTRING recognises this message.
    static const UINT message = RegisterWindowMessage(FINDMSGSTRING);
    return message;
}

}  // namespace

IMPLEMENT_DYNAMIC(CFindReplaceDialog, CDialog)

BOOL CFindReplaceDialog::Create(BOOL, LPCTSTR findWhat, LPCTSTR, DWORD flags, CWnd* owner) {
    // These members must be set before CDialog::Create, because OnInitDialog reads them.
    m_fr.Flags = flags;
    findWhat_ = findWhat ? findWhat : "";
    owner_ = owner != nullptr ? owner->m_hWnd : nullptr;
    if (!CDialog::Create(kTemplateId, owner)) return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
}

CFindReplaceDialog* CFindReplaceDialog::GetNotifier(LPARAM lParam) {
    return reinterpret_cast<CFindReplaceDialog*>(lParam);
}

BOOL CFindReplaceDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(kFindWhat, findWhat_);
    CheckDlgButton(kWholeWord, MatchWholeWord() ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kMatchCase, MatchCase() ? BST_CHECKED : BST_UNCHECKED);
    CheckRadioButton(kUp, kDown, SearchDown() ? kDown : kUp);
    if (m_fr.Flags & FR_HIDEUPDOWN)
        for (const int id : {kDirection, kUp, kDown})
            if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    return TRUE;
}

CString CFindReplaceDialog::GetFindString() const { return findWhat_; }

void CFindReplaceDialog::ReadChoices() {
    GetDlgItemText(kFindWhat, findWhat_);
    // Only the hide flag survives; the others are rebuilt from the controls, so an option unticked
    // since last time does not linger.
    const DWORD kept = m_fr.Flags & FR_HIDEUPDOWN;
    m_fr.Flags = kept;
    if (IsDlgButtonChecked(kWholeWord)) m_fr.Flags |= FR_WHOLEWORD;
    if (IsDlgButtonChecked(kMatchCase)) m_fr.Flags |= FR_MATCHCASE;
    if (IsDlgButtonChecked(kDown)) m_fr.Flags |= FR_DOWN;
}

void CFindReplaceDialog::Notify() {
    // SendMessage returns only after the owner has handled the message, so the pointer and flags
    // stay valid throughout.
    if (CWnd* owner = CWnd::FromHandle(owner_)) owner->SendMessage(FindMessage(), 0, reinterpret_cast<LPARAM>(this));
}

void CFindReplaceDialog::OnOK() {
    ReadChoices();
    // Set only around the notification, and the base OnOK is not called, so the dialog stays open
    // for the next search.
    m_fr.Flags |= FR_FINDNEXT;
    Notify();
    m_fr.Flags &= ~FR_FINDNEXT;
}

void CFindReplaceDialog::OnCancel() {
    ReadChoices();
    m_fr.Flags |= FR_DIALOGTERM;
    // The owner is told before the window goes, while the dialog can still be queried.
    Notify();
    DestroyWindow();
}
