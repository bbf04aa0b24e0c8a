/*
 * Runs one option bar for both roof purlins and wall girts, with a PurlinBarKind supplying the
 * template, store item, picture and settings object that differ. Opening copies the stored picture
 * values into the settings and the picture, then fills the rod controls from the settings. While
 * the bar is open, changes to the controls pass through ApplyEnablingRule, which alters what is
 * enabled but no setting. OK reads the picture, refuses a spacing without values, writes the
 * picture values to the store and last copies the rod choices into the settings.
 */
#include "purlin_bar_dlg.h"

#include <vector>

#include "PvAttribStore/AttData.h"
#include "PvAttribStore/InterItem.h"
#include "PvProfiles/SectionKinds.h"
#include "PvSysStore/SysData.h"
#include "helpers/point_plane_helpers.h"
#include "placement/component_definition.h"
#include "mfc/app.h"
#include "mfc/controls.h"
#include "purlin_option_dlg.h"

namespace pvhub {

namespace {

using pv::mfc::ControlKind;

// The picture window has an id of its own because the bordered placeholder it lies on stays in the
// dialog under kPicturePlace.
constexpr UINT kPictureControl = 1001;
constexpr DWORD kBarPlaceStyle = WS_BORDER;
// No CBS_SORT here: the position in the list is itself the number of straight rows, restored with
// SetCurSel and read back with GetCurSel.
constexpr DWORD kRowsStyle = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// Sorted, so an entry's position does not identify its item; SelectItem finds the item again by
// name.
constexpr DWORD kItemStyle = CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;

// In the order of SagRodRows: position 0 means no rods, 1 one row, 2 two rows.
const char* const kRowChoices[] = {"不设置", "设一道", "设两道"};

// The twins share one layout; the wall bar has one diagonal box and its own button id.
pv::mfc::DialogTemplate BarTemplate(const PurlinBarKind& kind, const char* caption, const char* topDiagonal) {
    // Labels and frames share the id 0xFFFF, as nothing here looks them up.
    std::vector<pv::mfc::DialogItem> items{
        {kPicturePlace, ControlKind::Picture, "", 7, 7, 200, 170, kBarPlaceStyle},
        {0xFFFF, ControlKind::GroupBox, "拉条设置", 214, 7, 150, 66},
        {0xFFFF, ControlKind::Static, "直拉条数：", 220, 20, 50, 10},
        {kRowsList, ControlKind::ComboBox, "", 272, 18, 84, 60, kRowsStyle},
        {kTopDiagonalCheck, ControlKind::CheckBox, topDiagonal, 220, 38, 130, 10},
        {0xFFFF, ControlKind::GroupBox, "拉条规格", 214, 78, 150, 72},
        {0xFFFF, ControlKind::Static, "直拉条规格：", 220, 92, 50, 10},
        {kStraightRodList, ControlKind::ComboBox, "", 272, 90, 84, 80, kItemStyle},
        {0xFFFF, ControlKind::Static, "斜拉条规格：", 220, 110, 50, 10},
        {kDiagonalRodList, ControlKind::ComboBox, "", 272, 108, 84, 80, kItemStyle},
        {0xFFFF, ControlKind::Static, "撑杆套规格：", 220, 128, 50, 10},
        {kSleeveList, ControlKind::ComboBox, "", 272, 126, 84, 80, kItemStyle},
        {kAttributeButton, ControlKind::PushButton, "属性定义》", 214, 156, 70, 14},
        {kind.optionsButton, ControlKind::PushButton, "檩条参数选项...", 290, 156, 74, 14},
        {IDOK, ControlKind::DefPushButton, "确定", 250, 182, 50, 14},
        {IDCANCEL, ControlKind::PushButton, "取消", 314, 182, 50, 14},
    };
    // The wall bar's window has no such control, so code touching kBottomDiagonalCheck must test
    // hasBottomDiagonal first.
    if (kind.hasBottomDiagonal)
        items.push_back({kBottomDiagonalCheck, ControlKind::CheckBox, "屋檐处设斜拉条", 220, 54, 130, 10});
    return {kind.templateId, caption, 0, 0, 371, 203, items};
}

const pv::mfc::DialogTemplate kRoofTemplate = BarTemplate(kRoofPurlinBar, "屋面檩条选项", "屋脊处设斜拉条");
const pv::mfc::DialogTemplate kWallTemplate = BarTemplate(kWallGirtBar, "墙面檩条选项", "顶部布置斜拉条");
// Objects at namespace scope in one source file are initialised in the order they stand, so the
// templates must come before their registrations.
const pv::mfc::DialogTemplateRegistration kRoofRegistration(kRoofTemplate);
const pv::mfc::DialogTemplateRegistration kWallRegistration(kWallTemplate);

// Empties the list and fills it with "name(size)" for every item below the folder.
void FillFromFolder(CComboBox& list, const char* folder) {
    list.ResetContent();
    CStringArray paths;
    CIAttData::GetAllItem(folder, paths);
    // The entry keeps whatever follows the folder, so that folder, backslash and name make up the
    // item's path again; FindSagRodSectionKind depends on this. An item X of size S directly below
    // the folder shows as "X(S)".
    const CString prefix = CString(folder) + "\\";
    for (INT_PTR i = 0; i < paths.GetSize(); ++i) {
        CString size;
        CInterItem::GetAttVal(paths[i], "AM_SectSize", size);
        list.AddString(paths[i].Mid(prefix.GetLength()) + "(" + size + ")");
    }
}

// Selects the entry of that item, else the first one.
void SelectItem(CComboBox& list, const CString& item) {
    for (int i = 0; i < list.GetCount(); ++i) {
        CString entry;
        list.GetLBText(i, entry);
        // An empty item must not match, since an entry that starts with "(" also yields an empty
        // name and would be taken instead of the first one.
        if (ItemNameOfEntry(entry) == item && !item.IsEmpty()) {
            list.SetCurSel(i);
            return;
        }
    }
    // Position -1 leaves an empty list without a selection.
    list.SetCurSel(list.GetCount() > 0 ? 0 : -1);
}

}  // namespace

}  // namespace pvhub

BEGIN_MESSAGE_MAP(CPurlinBarDlg, CDialog)
ON_CBN_SELCHANGE(pvhub::kRowsList, OnEnablingChange)
ON_CBN_SELCHANGE(pvhub::kStraightRodList, OnEnablingChange)
ON_BN_CLICKED(pvhub::kTopDiagonalCheck, OnEnablingChange)
ON_BN_CLICKED(pvhub::kBottomDiagonalCheck, OnEnablingChange)
ON_BN_CLICKED(pvhub::kAttributeButton, OnAttributeDefinition)
ON_BN_CLICKED(pvhub::kRoofPurlinBar.optionsButton, OnSagRodOptions)
ON_BN_CLICKED(pvhub::kWallGirtBar.optionsButton, OnSagRodOptions)
END_MESSAGE_MAP()

CPurlinBarDlg::CPurlinBarDlg(const pvhub::PurlinBarKind& kind, CWnd* parent)
    : CDialog(kind.templateId, parent), kind_(kind) {}

BOOL CPurlinBarDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CRect place;
    // GetWindowRect gives screen coordinates, while a child window is placed in the dialog's
    // client coordinates.
    GetDlgItem(pvhub::kPicturePlace)->GetWindowRect(&place);
    ScreenToClient(&place);
    place.DeflateRect(2, 2);
    picture_.Create(place, this, pvhub::kPictureControl, true);

    CStringArray pairs;
    CInterItem::GetDataList(kind_.storeItem, pairs);
    pvhub::TakePictureValues(pairs, Settings());
    picture_.SetSectType(0);
    picture_.SetSectFileName(CISysdata::GetPVSysDir() + kind_.pictureFile);
    picture_.SetWndData(pairs);
    picture_.Open();

    FillItemLists();
    auto* rows = static_cast<CComboBox*>(GetDlgItem(pvhub::kRowsList));
    rows->ResetContent();
    for (const char* choice : pvhub::kRowChoices) rows->AddString(choice);
    rows->SetCurSel(Settings().straightRows);
    CheckDlgButton(pvhub::kTopDiagonalCheck, Settings().diagonalAtTop ? BST_CHECKED : BST_UNCHECKED);
    if (kind_.hasBottomDiagonal)
        CheckDlgButton(pvhub::kBottomDiagonalCheck, Settings().diagonalAtBottom ? BST_CHECKED : BST_UNCHECKED);
    // Setting selections and ticks from code sends no change notification, so the enabled states
    // have to be worked out here once.
    ApplyEnablingRule();
    return TRUE;
}

// Straight and diagonal rods come from the same folder. A confirmed item that is no longer in its
// folder gives way to the list's first entry, which the next successful OK then takes over.
void CPurlinBarDlg::FillItemLists() {
    auto* straight = static_cast<CComboBox*>(GetDlgItem(pvhub::kStraightRodList));
    auto* diagonal = static_cast<CComboBox*>(GetDlgItem(pvhub::kDiagonalRodList));
    auto* sleeve = static_cast<CComboBox*>(GetDlgItem(pvhub::kSleeveList));
    pvhub::FillFromFolder(*straight, pvhub::kSagRodFolder);
    pvhub::FillFromFolder(*diagonal, pvhub::kSagRodFolder);
    pvhub::FillFromFolder(*sleeve, pvhub::kStrutFolder);
    pvhub::SelectItem(*straight, Settings().straightItem);
    pvhub::SelectItem(*diagonal, Settings().diagonalItem);
    pvhub::SelectItem(*sleeve, Settings().sleeveItem);
}

CString CPurlinBarDlg::ChosenItem(UINT list) const {
    CString entry;
    GetDlgItemText(list, entry);
    return pvhub::ItemNameOfEntry(entry);
}

// With no rows, the diagonal boxes and the three item lists are disabled. The diagonal and sleeve
// lists also need a ticked diagonal box, and the sleeve list a round straight rod. With one row,
// the top box clear and the eave box ticked, diagonals becomes true and the diagonal list opens.
void CPurlinBarDlg::ApplyEnablingRule() {
    const bool rods = static_cast<CComboBox*>(GetDlgItem(pvhub::kRowsList))->GetCurSel() != 0;
    const UINT checks[] = {pvhub::kTopDiagonalCheck, pvhub::kBottomDiagonalCheck};
    bool diagonals = false;
    for (UINT check : checks) {
        if (check == pvhub::kBottomDiagonalCheck && !kind_.hasBottomDiagonal) continue;
        GetDlgItem(check)->EnableWindow(rods);
        // A disabled box still reports its tick, hence the separate test of rods below.
        diagonals = diagonals || IsDlgButtonChecked(check) == BST_CHECKED;
    }
    GetDlgItem(pvhub::kStraightRodList)->EnableWindow(rods);
    GetDlgItem(pvhub::kDiagonalRodList)->EnableWindow(rods && diagonals);
    GetDlgItem(pvhub::kSleeveList)->EnableWindow(rods && diagonals);
    // Without rods the chosen item does not matter, so the messages below are not shown for it.
    if (!rods) return;

    const CString item = ChosenItem(pvhub::kStraightRodList);
    if (item.IsEmpty()) {
        AfxMessageBox("拉条不存在");
        return;
    }
    int kind = kSecKindError;
    // When the section is not found the sleeve list stays as set above, in line with
    // SagRodIsRoundBar, which answers yes in that case.
    if (!pvhub::FindSagRodSectionKind(item, kind)) {
        AfxMessageBox("拉条截面规格号不存在");
        return;
    }
    // Strut sleeves go only with sag rods of solid round bar.
    if (kind != kSecRoundBar) GetDlgItem(pvhub::kSleeveList)->EnableWindow(FALSE);
}

void CPurlinBarDlg::OnEnablingChange() { ApplyEnablingRule(); }

void CPurlinBarDlg::OnAttributeDefinition() {
    pvhub::DefineComponentAttributes(CString("杆件\\拉条\\") + ChosenItem(pvhub::kStraightRodList));
    // The lists show the confirmed choices again, not the ones picked since.
    FillItemLists();
    // The refill may have selected another straight rod without a notification, and the sleeve
    // list depends on that rod's section.
    ApplyEnablingRule();
}

void CPurlinBarDlg::OnSagRodOptions() {
    CPurlinOptionDlg options;
    options.DoModal();
}

bool CPurlinBarDlg::StorePictureValues(const CStringArray& pairs) {
    CStringArray stored;
    // The list read here is dropped; the call serves to learn whether the item exists before
    // anything is written.
    if (!CInterItem::GetDataList(kind_.storeItem, stored)) {
        CString message;
        message.Format("属性库中没有\"%s\"，檩条设置不能保存", kind_.storeItem);
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    CInterItem::SetDataList(kind_.storeItem, pairs);
    return true;
}

void CPurlinBarDlg::OnOK() {
    CStringArray pairs;
    picture_.GetWndData(pairs);
    pvhub::TakePictureValues(pairs, Settings());
    std::vector<double> spacings;
    pvhub::ParseSpacingList(Settings().spacing, spacings);
    if (spacings.empty()) {
        AfxMessageBox("檩条间距表达式输入有误");
        return;
    }
    if (!StorePictureValues(pairs)) return;
    pvhub::PurlinBarSettings& settings = Settings();
    // Taken after the last refusal, so a refused OK leaves the rod choices as they were. Disabled
    // controls are read too: with zero rows the items and ticks are still kept, so code using them
    // must look at straightRows first.
    settings.straightItem = ChosenItem(pvhub::kStraightRodList);
    settings.diagonalItem = ChosenItem(pvhub::kDiagonalRodList);
    settings.sleeveItem = ChosenItem(pvhub::kSleeveList);
    settings.straightRows = static_cast<CComboBox*>(GetDlgItem(pvhub::kRowsList))->GetCurSel();
    settings.diagonalAtTop = IsDlgButtonChecked(pvhub::kTopDiagonalCheck) == BST_CHECKED;
    if (kind_.hasBottomDiagonal)
        settings.diagonalAtBottom = IsDlgButtonChecked(pvhub::kBottomDiagonalCheck) == BST_CHECKED;
    CDialog::OnOK();
}
