/*
 * Stretches a member by signed distances at its start and end, measured from the geometry captured
 * at the last refresh and not from the member as it now stands. A second distance in the same box
 * therefore replaces the first instead of adding to it. Each accepted distance is applied to the
 * member and remembered as its box's text, which also supplies the other end's distance when an
 * arc is rebuilt. Refresh must have run for the member before a distance is applied.
 */
#include "length_adj_page.h"

#include "PvEntities/ObjectPos.h"
#include "acdbgeom/line.h"
#include "member_modify_dlg.h"
#include "mfc/controls.h"
#include "panel_member.h"
#include "path_edits.h"
#include "placement/equal_members.h"

namespace {

using pv::mfc::ControlKind;

constexpr UINT kLengthAdjPageStartBox = 264;
constexpr UINT kLengthAdjPageEndBox = 265;
// Index of "0" in the list below; Refresh selects by it, so a preset added before "0" must raise
// it.
constexpr int kZeroPreset = 5;

const char* const kLengthAdjPagePresets[] = {"-3000", "-1000", "-500", "-200", "-100", "0",
                                             "100",   "200",   "500",  "1000", "3000"};

const pv::mfc::DialogTemplate kLengthAdjPageTemplate{
    CDlgLengthAdj::IDD,
    "杆件拉伸",
    0,
    0,
    186,
    95,
    {
        {262, ControlKind::Static, "起点偏移(mm):", 14, 18, 52, 8},
        {kLengthAdjPageStartBox, ControlKind::ComboBox, "", 72, 16, 73, 187, CBS_DROPDOWN | CBS_SORT},
        {263, ControlKind::Static, "终点偏移(mm):", 14, 43, 52, 8},
        {kLengthAdjPageEndBox, ControlKind::ComboBox, "", 72, 41, 73, 165, CBS_DROPDOWN | CBS_SORT},
        {0xFFFF, ControlKind::Static, "注:延长为正,缩短为负", 7, 80, 159, 8},
    }};
const pv::mfc::DialogTemplateRegistration kLengthAdjPageRegistration(kLengthAdjPageTemplate);

}  // namespace

BEGIN_MESSAGE_MAP(CDlgLengthAdj, CMemberPanelPage)
ON_CBN_SELCHANGE(kLengthAdjPageStartBox, OnStartChosen)
ON_CBN_SELCHANGE(kLengthAdjPageEndBox, OnEndChosen)
ON_CBN_KILLFOCUS(kLengthAdjPageStartBox, OnStartLeft)
ON_CBN_KILLFOCUS(kLengthAdjPageEndBox, OnEndLeft)
END_MESSAGE_MAP()

CDlgLengthAdj::CDlgLengthAdj(CWnd* parent) : CMemberPanelPage(kLengthAdjPageTemplate, parent) {}

BOOL CDlgLengthAdj::OnInitDialog() {
    CDialog::OnInitDialog();
    // Inserted at their places, so that the sorted boxes keep the presets in order.
    for (UINT id : {kLengthAdjPageStartBox, kLengthAdjPageEndBox}) {
        for (int i = 0; i < static_cast<int>(std::size(kLengthAdjPagePresets)); ++i)
            Box(id)->InsertString(i, kLengthAdjPagePresets[i]);
    }
    // Selects by index, so it has to follow the filling of the boxes.
    Refresh();
    return TRUE;
}

void CDlgLengthAdj::Refresh() {
    Box(kLengthAdjPageStartBox)->SetCurSel(kZeroPreset);
    Box(kLengthAdjPageEndBox)->SetCurSel(kZeroPreset);
    // The boxes show the captured ends again: what they hold is taken from there.
    const CString zero(kLengthAdjPagePresets[kZeroPreset]);
    text1_ = zero;
    text2_ = zero;
    if (m_pParentDlg == nullptr) return;
    pvhub::PanelMember bar(m_pParentDlg->GetSelection());
    if (!bar) return;
    AcGePoint3d start;
    AcGePoint3d end;
    // Cleared first, so that an arc captured earlier is not stretched for a member whose path is
    // now something else.
    arc_.reset();
    if (pvhub::BaseLineEnds(*bar, start, end)) {
        start_ = start;
        end_ = end;
        direction_ = (end - start).normal();
    } else if (const pvhub::WorldPath path(*bar); const auto* arc = AcDbArc::cast(path.get())) {
        // The page keeps its own clone, because path ends with this statement while Apply needs
        // the captured arc at each later change.
        arc_.reset(static_cast<AcDbArc*>(arc->clone()));
    }
}

bool CDlgLengthAdj::Take(bool startEnd, const CString& text) {
    const std::optional<double> distance = pvhub::TypedNumber(text, "偏移");
    if (!distance || !Apply(startEnd, *distance)) return false;
    (startEnd ? text1_ : text2_) = text;
    return true;
}

bool CDlgLengthAdj::TakeTypedBox(bool startEnd) {
    CComboBox* box = Box(startEnd ? kLengthAdjPageStartBox : kLengthAdjPageEndBox);
    const CString& taken = startEnd ? text1_ : text2_;
    CString typed;
    box->GetWindowText(typed);
    // An untouched "0" is not taken; a "0" typed after an accepted 500 differs from it and, on a
    // line, puts the captured end back.
    if (typed.IsEmpty() || typed == taken) return true;
    if (Take(startEnd, typed)) return true;
    box->SetWindowText(taken);
    return false;
}

bool CDlgLengthAdj::TakeTyped() { return TakeTypedBox(true) && TakeTypedBox(false); }

void CDlgLengthAdj::OnStartChosen() { Take(true, pvhub::ChosenText(Box(kLengthAdjPageStartBox))); }

void CDlgLengthAdj::OnEndChosen() { Take(false, pvhub::ChosenText(Box(kLengthAdjPageEndBox))); }

void CDlgLengthAdj::OnStartLeft() {
    if (Creating()) return;
    TakeTypedBox(true);
}

void CDlgLengthAdj::OnEndLeft() {
    if (Creating()) return;
    TakeTypedBox(false);
}

bool CDlgLengthAdj::Apply(bool startEnd, double distance) {
    if (m_pParentDlg == nullptr) return true;
    pvhub::PanelMember bar(m_pParentDlg->GetSelection());
    if (!bar) return true;
    ObjectPos* placement = pvhub::EditablePlacement(*bar);
    if (auto* point = dynamic_cast<ObjDJBZPos*>(placement)) {
        // A column stretches along its height: the captured ends say which is the bottom.
        const double s = start_.z;
        const double e = end_.z;
        // With captured ends at 0 and 3600, 300 at the start sets the bottom to -300 and 300 at
        // the end sets the top to 3900. With the ends captured top first, 300 at the start sets
        // the top to 3900, so a positive distance lengthens either way.
        if (startEnd) {
            if (s < e)
                point->SetBottom(s - distance);
            else
                point->SetTop(s + distance);
        } else {
            if (s < e)
                point->SetTop(e + distance);
            else
                point->SetBottom(e - distance);
        }
    } else {
        auto* along = dynamic_cast<ObjXBLIPos*>(placement);
        if (along == nullptr || along->GetCurve() == nullptr) return true;
        AcGePoint3d start;
        AcGePoint3d end;
        // Fills both ends as they are now; one of them is then replaced, counted from the captured
        // line. On a line from x = 0 to 6000, 500 at the start gives -500, and 200 at the end then
        // gives 6200 with the start still at -500. A later 300 at the start gives -300, not -800.
        if (pvhub::BaseLineEnds(*bar, start, end)) {
            if (startEnd)
                start = start_ - distance * direction_;
            else
                end = end_ + distance * direction_;
            const AcDbLine line(start, end);
            along->SetCurve(&line);
        } else if (arc_) {
            // Both ends counted from the captured arc: the other by what its box took last.
            const double atStart = startEnd ? distance : pvhub::BoxNumber(text1_);
            // After 500 was taken at the start, 200 at the end passes 500 and 200: the stretch
            // begins from the captured arc, so leaving out the 500 would undo it.
            const double atEnd = startEnd ? pvhub::BoxNumber(text2_) : distance;
            const pvhub::ArcStretch stretched = pvhub::StretchedArc(*arc_, atStart, atEnd);
            if (!stretched.arc) return bar.Refuse(stretched.refusal);
            along->SetCurve(stretched.arc.get());
        } else {
            return bar.Refuse("沿多段线布置的构件不能拉伸");
        }
    }
    bar->Update();
    const bool taken = bar.FinishChange();
    pvhub::FlushPanelDisplay();
    return taken;
}
