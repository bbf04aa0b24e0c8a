/*
 * Sets the levels of a member's two ends from two combo boxes and writes each accepted level to
 * the member at once. A choice from the list and a typed text go through the same check, are
 * applied to the placement, and are then remembered as the box's accepted text. That text decides
 * whether a later focus loss has anything to take and what a refused box goes back to. For a
 * column whose path runs upwards, a swap flag keeps each box tied to the right end of the path.
 */
#include "height_adj_page.h"

#include <memory>
#include <utility>

#include "PvEntities/ObjectPos.h"
#include "acdbgeom/line.h"
#include "member_modify_dlg.h"
#include "mfc/app.h"
#include "mfc/controls.h"
#include "panel_member.h"
#include "path_edits.h"
#include "placement/equal_members.h"

namespace {

using pv::mfc::ControlKind;

constexpr UINT kStartBox = 258;
constexpr UINT kEndBox = 259;
constexpr UINT kStartLabel = 260;
constexpr UINT kEndLabel = 261;

// The boxes sort by text, which agrees with numeric order here because each preset has four
// digits.
const char* const kPresets[] = {"2500", "3000", "3300", "3600", "3900", "4200", "4500", "6000", "9000"};

const pv::mfc::DialogTemplate kHeightAdjPageTemplate{
    CDlgHeightAdj::IDD,
    "高度调整",
    0,
    0,
    186,
    95,
    {
        {kStartLabel, ControlKind::Static, "起点标高(mm):", 14, 18, 52, 8},
        {kStartBox, ControlKind::ComboBox, "", 72, 16, 73, 169, CBS_DROPDOWN | CBS_SORT},
        {kEndLabel, ControlKind::Static, "终点标高(mm):", 14, 43, 52, 8},
        {kEndBox, ControlKind::ComboBox, "", 72, 41, 73, 180, CBS_DROPDOWN | CBS_SORT},
    }};
const pv::mfc::DialogTemplateRegistration kHeightAdjPageRegistration(kHeightAdjPageTemplate);

CString TypedText(CComboBox* box) {
    CString text;
    box->GetWindowText(text);
    return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgHeightAdj, CMemberPanelPage)
ON_CBN_SELCHANGE(kStartBox, OnStartChosen)
ON_CBN_SELCHANGE(kEndBox, OnEndChosen)
ON_CBN_KILLFOCUS(kStartBox, OnStartLeft)
ON_CBN_KILLFOCUS(kEndBox, OnEndLeft)
END_MESSAGE_MAP()

CDlgHeightAdj::CDlgHeightAdj(CWnd* parent) : CMemberPanelPage(kHeightAdjPageTemplate, parent) {}

BOOL CDlgHeightAdj::OnInitDialog() {
    CDialog::OnInitDialog();
    for (UINT id : {kStartBox, kEndBox}) {
        for (const char* preset : kPresets) Box(id)->AddString(preset);
        Box(id)->SetCurSel(0);
    }
    Refresh();
    SetDlgItemText(kStartLabel, notColumn_ ? "起点标高(mm):" : "柱顶标高(mm):");
    SetDlgItemText(kEndLabel, notColumn_ ? "终点标高(mm):" : "柱底标高(mm):");
    return TRUE;
}

void CDlgHeightAdj::Refresh() {
    if (m_pParentDlg == nullptr) return;
    pvhub::PanelMember bar(m_pParentDlg->GetSelection());
    if (!bar) return;
    swapped_ = false;
    if (bar->GetKind() == Object::kSteelColumn) notColumn_ = false;
    AcGePoint3d start;
    AcGePoint3d end;
    const pvhub::WorldPath path(*bar);
    const bool read = path.get() != nullptr && path.get()->getStartPoint(start) == Acad::eOk &&
                      path.get()->getEndPoint(end) == Acad::eOk;
    curved_ = read && AcDbLine::cast(path.get()) == nullptr;
    bar.Close();
    if (!read) return;
    // Rounded to whole millimetres for show: 3300.4 reads 3300. An unchanged text is not taken, so
    // leaving the box does not move the end to 3300.
    text1_.Format("%.0f", start.z);
    text2_.Format("%.0f", end.z);
    // A column shows its top in box 1 and its bottom in box 2.
    if (!notColumn_ && pvhub::BoxNumber(text2_) > pvhub::BoxNumber(text1_)) {
        // A column path from 0 up to 3600 gives the texts 0 and 3600; the swap puts 3600 in box 1,
        // and swapped_ records that box 1 now means the path's end.
        std::swap(text1_, text2_);
        swapped_ = true;
    }
    Box(kStartBox)->SetWindowText(text1_);
    Box(kEndBox)->SetWindowText(text2_);
}

bool CDlgHeightAdj::Take(bool firstBox, const CString& text) {
    const std::optional<double> level = pvhub::TypedNumber(text, "标高");
    if (!level) return false;
    // A column's top (box 1) stays above its bottom (box 2).
    if (!notColumn_ && (firstBox ? pvhub::BoxNumber(text2_) >= *level : pvhub::BoxNumber(text1_) <= *level)) {
        // Equal levels are refused too: with box 2 at 3000, box 1 takes 3001 but not 3000.
        AfxMessageBox(firstBox ? "柱顶标高不能小于底标高" : "柱底标高不能大于顶标高", MB_OK);
        return false;
    }
    if (!ApplyElevation(firstBox, *level)) return false;
    (firstBox ? text1_ : text2_) = text;
    // A curved member moved whole: the other box shows where its other end went.
    if (curved_) Refresh();
    return true;
}

bool CDlgHeightAdj::TakeTypedBox(bool firstBox) {
    CComboBox* box = Box(firstBox ? kStartBox : kEndBox);
    const CString& taken = firstBox ? text1_ : text2_;
    const CString typed = TypedText(box);
    // Take has already stored an accepted choice from the list, so the focus loss that follows
    // finds the same text and does not apply it twice.
    if (typed.IsEmpty() || typed == taken) return true;
    if (Take(firstBox, typed)) return true;
    box->SetWindowText(taken);
    return false;
}

bool CDlgHeightAdj::TakeTyped() { return m_pParentDlg == nullptr || (TakeTypedBox(true) && TakeTypedBox(false)); }

// While CBN_SELCHANGE is handled, the edit part of a combo box still holds the earlier text, so
// the window text would give the wrong level here.
void CDlgHeightAdj::OnStartChosen() { Take(true, pvhub::ChosenText(Box(kStartBox))); }

void CDlgHeightAdj::OnEndChosen() { Take(false, pvhub::ChosenText(Box(kEndBox))); }

void CDlgHeightAdj::OnStartLeft() {
    if (Creating() || m_pParentDlg == nullptr) return;
    TakeTypedBox(true);
}

void CDlgHeightAdj::OnEndLeft() {
    if (Creating() || m_pParentDlg == nullptr) return;
    TakeTypedBox(false);
}

// Cases with nothing to change, such as a member that does not open, return true, since false
// makes TakeTypedBox put the old text back.
bool CDlgHeightAdj::ApplyElevation(bool firstBox, double z) {
    if (m_pParentDlg == nullptr) return true;
    pvhub::PanelMember bar(m_pParentDlg->GetSelection());
    if (!bar) return true;
    ObjectPos* placement = pvhub::EditablePlacement(*bar);
    if (auto* point = dynamic_cast<ObjDJBZPos*>(placement)) {
        point->RefreshHeight();
        if (firstBox)
            point->SetTop(z);
        else
            point->SetBottom(z);
    } else {
        auto* along = dynamic_cast<ObjXBLIPos*>(placement);
        if (along == nullptr) return true;
        // Box 1 holds the start unless a column's ends were swapped to show its top first.
        const pvhub::WorldPath path(*bar);
        // The flag asks for the path's start: it is true for box 1 unswapped or box 2 swapped, and
        // false for the other two cases.
        const std::unique_ptr<AcDbCurve> changed =
            path.get() != nullptr ? pvhub::PathWithEndAt(*path.get(), firstBox != swapped_, z) : nullptr;
        if (!changed) return true;
        along->SetCurve(changed.get());
    }
    bar->Update();
    const bool taken = bar.FinishChange();
    pvhub::FlushPanelDisplay();
    return taken;
}
