/*
 * Lets the user choose an atlas code by typing or picking, and draws the matching sub type's
 * picture. OnInitDialog copies the codes and withdrawn entries out of the library, and FillCodes
 * rebuilds the list from those copies at each edit. The combo box's edit field is the shared
 * state: picking writes to it, while the picture and OK read from it. OK turns away withdrawn
 * entries only; the form of the code and its existence are left to the caller.
 */
#include "dlg_atlas_part_kit.h"

#include "mfc/app.h"
#include "mfc/controls.h"

namespace atlaspartkit {

namespace {

using pv::mfc::ControlKind;
using Dlg = CDlgAtlasPartKit;

// The code box sorts its own list, so withdrawn entries stand among the codes by their text,
// whatever order FillCodes adds them in.
const pv::mfc::DialogTemplate kDialog{
    Dlg::kTemplateId,
    "图集定义构件",
    0,
    0,
    260,
    200,
    {{Dlg::kCodeLabel, ControlKind::Static, "", 8, 10, 60, 10},
     {Dlg::kCodeBox, ControlKind::ComboBox, "", 70, 8, 90, 120, CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP},
     {Dlg::kLibNoLabel, ControlKind::Static, "图集号:", 170, 10, 36, 10},
     {Dlg::kLibNo, ControlKind::Static, "", 206, 10, 50, 10},
     {Dlg::kPictureFrame, ControlKind::GroupBox, "", 8, 26, 244, 146},
     {IDOK, ControlKind::DefPushButton, "确定", 140, 178, 50, 14},
     {IDCANCEL, ControlKind::PushButton, "取消", 200, 178, 50, 14}}};
// Must follow kDialog: objects of one source file are initialized in the order they are defined.
const pv::mfc::DialogTemplateRegistration kRegistration(kDialog);

// Inset of the picture inside its group box: the box's caption and its frame stay clear.
constexpr int kPictureInsetX = 12;
// Applied at top and bottom, so the picture is 32 pixels lower than the group box and, with the
// other inset, 24 narrower.
constexpr int kPictureInsetY = 16;
// The draw mode of the atlas picture.
constexpr int kPictureDrawMode = 0;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgAtlasPartKit, CDialog)
ON_CBN_EDITCHANGE(CDlgAtlasPartKit::kCodeBox, OnEditCode)
ON_CONTROL(CBN_SELENDOK, CDlgAtlasPartKit::kCodeBox, OnPickCode)
END_MESSAGE_MAP()

CDlgAtlasPartKit::CDlgAtlasPartKit(CComLib& library, CWnd* owner)
    : CDialog(kTemplateId, owner), library_(library), picture_(std::make_unique<CDrawWnd>()) {}

// Members are destroyed after this body, so the picture's window is taken down while its object
// still exists.
CDlgAtlasPartKit::~CDlgAtlasPartKit() {
    if (picture_->IsWindow()) picture_->DestroyWindow();
}

// Usable only while the dialog's window exists, because the control is looked up anew each time.
CComboBox& CDlgAtlasPartKit::CodeBox() const { return *static_cast<CComboBox*>(GetDlgItem(kCodeBox)); }

// The base call comes first, as the controls are used right after it.
BOOL CDlgAtlasPartKit::OnInitDialog() {
    CDialog::OnInitDialog();
    codes_ = library_.Codes();
    withdrawn_ = library_.WithdrawnFamilies();
    FillCodes(CString());
    CRect frame;
    GetDlgItem(kPictureFrame)->GetWindowRect(&frame);
    // The group box's rectangle comes in screen coordinates, but a child window is placed in its
    // parent's client coordinates.
    ScreenToClient(&frame);
    frame.DeflateRect(kPictureInsetX, kPictureInsetY);
    picture_->SetDrawMode(kPictureDrawMode);
    if (picture_->Create("DrawWndCtrl", "", WS_CHILD | WS_VISIBLE, frame, this, kPicture))
        picture_->ShowWindow(SW_SHOW);
    CString label;
    label.Format("%s代号:", library_.WizName().GetString());
    SetDlgItemText(kCodeLabel, label);
    SetDlgItemText(kLibNo, library_.LibNo());
    return TRUE;
}

// An empty prefix lists everything. Typing "b1" keeps "B1-1" and also a withdrawn entry starting
// with "B1"; typing "B1-" drops that entry, whose main number is followed by a colon. A text
// shorter than the prefix cannot match.
void CDlgAtlasPartKit::FillCodes(const CString& prefix) {
    CComboBox& box = CodeBox();
    // Emptying the list empties the edit field too: the typed text is put back.
    box.ResetContent();
    const auto fits = [&prefix](const CString& text) {
        return prefix.IsEmpty() || text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
    };
    for (const CString& code : codes_)
        if (fits(code)) box.AddString(code);
    // The user looking for a code of a damaged input learns which file took it away.
    for (const CComLib::Withdrawn& family : withdrawn_)
        if (fits(family.entry)) box.AddString(family.entry);
    if (!prefix.IsEmpty()) box.SetWindowText(prefix);
}

// The text is copied out before the refill, which empties the edit field.
void CDlgAtlasPartKit::OnEditCode() {
    CString typed;
    CodeBox().GetWindowText(typed);
    FillCodes(typed);
    CodeBox().ShowDropDown(TRUE);
}

// With nothing selected the first entry is taken, and with an empty list nothing happens. The text
// goes into the edit field before ShowPicture, which reads the code from there.
void CDlgAtlasPartKit::OnPickCode() {
    CComboBox& box = CodeBox();
    if (box.GetCurSel() < 0 && box.GetCount() > 0) box.SetCurSel(0);
    if (box.GetCurSel() < 0) return;
    CString code;
    box.GetLBText(box.GetCurSel(), code);
    box.SetWindowText(code);
    ShowPicture();
}

// Matches the whole entry exactly, unlike the prefix filter. The pointer leads into withdrawn_,
// which is filled once when the dialog opens.
const CComLib::Withdrawn* CDlgAtlasPartKit::WithdrawnEntry(const CString& text) const {
    for (const CComLib::Withdrawn& family : withdrawn_)
        if (family.entry == text) return &family;
    return nullptr;
}

void CDlgAtlasPartKit::ShowPicture() {
    CString code;
    CodeBox().GetWindowText(code);
    // Cleared before the lookups, so a withdrawn or unknown code does not leave the previous
    // picture standing.
    picture_->ClearDoc();
    if (const CComLib::Withdrawn* family = WithdrawnEntry(code)) {
        AfxMessageBox(family->message);
        return;
    }
    const CLibDefineItem* item = library_.FindItem(code);
    if (item == nullptr) return;
    CStringArray variables;
    // A copy, so that the extra pair is not added to the item's own parameters.
    variables.Copy(item->Parameters());
    variables.Add("WIZTYPE");
    variables.Add("LIBDEFINE");
    // A missing picture leaves the window empty; the values still go with it.
    picture_->OpenGjd((library_.DataFolder() + "LIBGJD\\" + item->Picture()).str());
    picture_->SetVarList(&variables);
}

// Takes the text of the edit field, not the list selection, so a typed code counts as well. It is
// stored before the base call ends the dialog, and a cancelled dialog leaves the chosen code
// empty.
void CDlgAtlasPartKit::OnOK() {
    CString chosen;
    CodeBox().GetWindowText(chosen);
    // Nothing can be made of a withdrawn entry: the dialog stays for another code.
    if (const CComLib::Withdrawn* family = WithdrawnEntry(chosen)) {
        AfxMessageBox(family->message);
        return;
    }
    chosenCode_ = chosen;
    CDialog::OnOK();
}

}  // namespace atlaspartkit
